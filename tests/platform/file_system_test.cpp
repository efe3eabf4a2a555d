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
// What the special file stands in place of.
enum class Where { File, TemporaryFile, Folder };
enum class Call { Write, Append, Read, Sync, Remove, List };

constexpr const char* kSpecialNames[] = {"a link to an outside file", "a link to an outside folder",
                                         "a pipe", "a folder", "a huge sparse file"};
constexpr const char* kWhereNames[] = {"the file", "the temporary file", "the file's folder"};
constexpr const char* kCallNames[] = {"write", "append", "read", "sync", "remove", "list"};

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
// file does; nothing outside the data folder changes. The data folder itself may lie behind a link.
TEST(DiskFileSystemTest, SpecialFilesNeitherHangNorReachOutside) {
  for (const Special special : {Special::LinkToFile, Special::LinkToFolder, Special::Pipe,
                                Special::Folder, Special::HugeSparseFile}) {
    for (const Where where : {Where::File, Where::TemporaryFile, Where::Folder}) {
      for (const Call call :
           {Call::Write, Call::Append, Call::Read, Call::Sync, Call::Remove, Call::List}) {
        SCOPED_TRACE(fmt::format("{} in place of {}, {}", kSpecialNames[int(special)],
                                 kWhereNames[int(where)], kCallNames[int(call)]));
        TempDir real_data, outside;
        const std::string data = real_data / "linked";
        fs::create_directory_symlink(real_data.path(), data);
        WriteText(outside / "file", "the player's own");
        WriteText(outside / "folder/swl.swl", "the player's own too");
        const std::string before = Outside(outside);
        const std::string folder = data + "/Worked", path = folder + "/swl.swl";
        const std::string special_path = where == Where::Folder          ? folder
                                         : where == Where::TemporaryFile ? path + ".tmp"
                                                                         : path;
        if (where != Where::Folder) fs::create_directory(folder);
        if (where == Where::TemporaryFile) WriteText(path, "saved");
        Make(special, special_path, outside);

        DiskFileSystem files(Folders{.persistent = data});
        auto done = std::async(std::launch::async, [&] {
          try {
            switch (call) {
              case Call::Write: files.Write(path, AsBytes("written")); break;
              case Call::Append: files.Append(path, AsBytes("added")); break;
              case Call::Read: files.Read(path); break;
              case Call::Sync: files.Sync(path); break;
              case Call::Remove: files.Remove(path); break;
              case Call::List: files.ListFiles(folder); break;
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
          both_ends = open(special_path.c_str(), O_RDWR | O_NONBLOCK);
        }
        const std::string result = done.get();
        close(both_ends);
        EXPECT_TRUE(result == "done" || result == "failed") << result;
        if (special == Special::HugeSparseFile && call == Call::Read && where == Where::File) {
          EXPECT_EQ(result, "failed") << "a file above every bound was read";
        }
        // What is not a folder in a folder's place counts as a folder that cannot be written.
        if (where == Where::Folder && special != Special::Folder) {
          EXPECT_EQ(result, "failed");
          EXPECT_FALSE(files.Exists(path));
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
