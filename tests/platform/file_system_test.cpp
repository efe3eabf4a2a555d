#include <fcntl.h>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <future>

#include "platform/file_system.h"
#include "support/paths.h"

namespace lumora {
namespace {

namespace fs = std::filesystem;

enum class Special { LinkToFile, LinkToFolder, Pipe, Folder, HugeSparseFile };
enum class Call { Write, Append, Read, Sync };

constexpr const char* kSpecialNames[] = {"a link to an outside file", "a link to an outside folder",
                                         "a pipe", "a folder", "a huge sparse file"};
constexpr const char* kCallNames[] = {"write", "append", "read", "sync"};

// What lies outside the data folder, as the test left it.
std::string Outside(const TempDir& outside) {
  std::string seen;
  for (const auto& entry : fs::recursive_directory_iterator(outside.path())) {
    seen += entry.path().string() + "=" + ReadText(entry.path()) + "\n";
  }
  return seen;
}

void Make(Special special, const std::string& path, const TempDir& outside) {
  switch (special) {
    case Special::LinkToFile: return fs::create_symlink(outside / "file", path);
    case Special::LinkToFolder: return fs::create_directory_symlink(outside / "folder", path);
    case Special::Pipe: ASSERT_EQ(mkfifo(path.c_str(), 0666), 0); return;
    case Special::Folder: fs::create_directory(path); return;
    case Special::HugeSparseFile: {
      WriteText(path, "");
      fs::resize_file(path, uint64_t(64) << 30);
      return;
    }
  }
}

// Whatever lies in the data folder, a call returns soon, and either does its work or fails as a
// file does; nothing outside the data folder changes.
TEST(DiskFileSystemTest, SpecialFilesNeitherHangNorReachOutside) {
  for (const Special special : {Special::LinkToFile, Special::LinkToFolder, Special::Pipe,
                                Special::Folder, Special::HugeSparseFile}) {
    for (const bool beside : {false, true}) {
      for (const Call call : {Call::Write, Call::Append, Call::Read, Call::Sync}) {
        SCOPED_TRACE(fmt::format("{} in place of {}, {}", kSpecialNames[int(special)],
                                 beside ? "the temporary file" : "the file",
                                 kCallNames[int(call)]));
        TempDir data, outside;
        WriteText(outside / "file", "the player's own");
        WriteText(outside / "folder/inside", "the player's own too");
        const std::string before = Outside(outside);
        const std::string path = data / "swl.swl";
        if (beside) WriteText(path, "saved");
        Make(special, beside ? path + ".tmp" : path, outside);

        DiskFileSystem files;
        auto done = std::async(std::launch::async, [&] {
          try {
            switch (call) {
              case Call::Write: files.Write(path, AsBytes("written")); break;
              case Call::Append: files.Append(path, AsBytes("added")); break;
              case Call::Read: files.Read(path); break;
              case Call::Sync: files.Sync(path); break;
            }
            return std::string("done");
          } catch (const FileError&) {
            return std::string("failed");
          } catch (const std::exception& error) {
            return std::string(error.what());
          }
        });
        int both_ends = -1;
        if (done.wait_for(std::chrono::seconds(1)) != std::future_status::ready) {
          ADD_FAILURE() << "hung";
          // Both ends of a pipe at once let the call go on.
          both_ends = open((beside ? path + ".tmp" : path).c_str(), O_RDWR | O_NONBLOCK);
        }
        const std::string result = done.get();
        close(both_ends);
        EXPECT_TRUE(result == "done" || result == "failed") << result;
        if (special == Special::HugeSparseFile && call == Call::Read && !beside) {
          EXPECT_EQ(result, "failed") << "a file above every bound was read";
        }
        if (call == Call::Write && result == "done") {
          EXPECT_EQ(fs::symlink_status(path).type(), fs::file_type::regular);
          EXPECT_EQ(AsText(files.Read(path)), "written");
        }
        EXPECT_EQ(Outside(outside), before);
      }
    }
  }
}

}  // namespace
}  // namespace lumora
