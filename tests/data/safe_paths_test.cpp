/*
 * Turns a list of hostile ids into file names and paths, and checks that the names differ and that
 * the paths stay in their folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "data/storage/safe_paths.h"
#include "data/works/saved_works_list.h"
#include "support/hostile_ids.h"

namespace lumora {
namespace {

namespace fs = std::filesystem;

// Each id becomes a name of its own, directly in the folder it is meant for.
TEST(SafePathsTest, AHostileIdBecomesOneNameOfItsOwnInItsFolder) {
  std::set<std::string> names;
  for (const std::string& id : kHostileIds) {
    SCOPED_TRACE(testing::PrintToString(id));
    const std::string name = SafeFileName(id);
    EXPECT_TRUE(names.insert(name).second);
    EXPECT_TRUE(name != "" && name != "." && name != "..");
    // The length is given because the zero byte would otherwise end the literal.
    EXPECT_EQ(name.find_first_of(std::string("/\0", 2)), std::string::npos);
    // Many file systems take at most 255 bytes for a name, and the suffixes count too.
    EXPECT_LE(name.size() + std::string_view(".png.tmp").size(), 255u);
    for (const std::string& path :
         {PicturePath("/folder/", id), SavedWorksList::GetPathToSave(id)}) {
      // Normalizing resolves dots and extra slashes, so an id that climbed out would change the
      // parent's name.
      EXPECT_EQ(fs::path(path).lexically_normal().parent_path().filename(),
                fs::path(path).parent_path().filename());
      EXPECT_EQ(fs::path(path).filename().string().substr(0, name.size()), name);
    }
  }
}

}  // namespace
}  // namespace lumora
