#include <fcntl.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <future>

#include "engine/core/log.h"
#include "platform/file_system.h"
#include "platform/log_file.h"
#include "support/paths.h"
#include "support/races.h"

namespace lumora {
namespace {

namespace fs = std::filesystem;

enum class Special { LinkToFile, LinkToFolder, Pipe, Folder, HugeSparseFile, HardLinkToFile };
// What the special file stands in place of.
enum class Where { File, TemporaryFile, Folder };
enum class Call { Write, Append, Read, Sync, Remove, List, ClearReadOnly, Rename, Size };

constexpr const char* kSpecialNames[] = {
    "a link to an outside file", "a link to an outside folder",   "a pipe", "a folder",
    "a huge sparse file",        "a hard link to an outside file"};
constexpr const char* kWhereNames[] = {"the file", "the temporary file", "the file's folder"};
constexpr const char* kCallNames[] = {
    "write",  "append", "read", "sync", "remove", "list", "clear the read-only mode",
    "rename", "size"};

// What lies outside the data folder, as the test left it.
std::string Outside(const TempDir& outside) {
  std::string seen;
  for (const auto& entry : fs::recursive_directory_iterator(outside.path())) {
    seen += fmt::format("{}={} {:o}\n", entry.path().string(), ReadText(entry.path()),
                        int(entry.symlink_status().permissions()));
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
    case Special::HardLinkToFile: return fs::create_hard_link(outside / "file", path);
  }
}

// Whatever lies in the data folder, a call returns soon, and either does its work or fails as a
// file does; nothing outside the data folder changes. The data folder itself may lie behind a link.
TEST(DiskFileSystemTest, SpecialFilesNeitherHangNorReachOutside) {
  for (const Special special :
       {Special::LinkToFile, Special::LinkToFolder, Special::Pipe, Special::Folder,
        Special::HugeSparseFile, Special::HardLinkToFile}) {
    for (const Where where : {Where::File, Where::TemporaryFile, Where::Folder}) {
      for (const Call call : {Call::Write, Call::Append, Call::Read, Call::Sync, Call::Remove,
                              Call::List, Call::ClearReadOnly, Call::Rename, Call::Size}) {
        SCOPED_TRACE(fmt::format("{} in place of {}, {}", kSpecialNames[int(special)],
                                 kWhereNames[int(where)], kCallNames[int(call)]));
        TempDir real_data, outside;
        const std::string data = real_data / "linked";
        fs::create_directory_symlink(real_data.path(), data);
        WriteText(outside / "file", "the player's own");
        fs::permissions(outside / "file", fs::perms::owner_read);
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
              case Call::ClearReadOnly: files.ClearReadOnly(path); break;
              case Call::Rename: files.Rename(path, "swl.old"); break;
              case Call::Size: files.Size(path); break;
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
          EXPECT_EQ(fs::hard_link_count(path), 1u);
          EXPECT_EQ(AsText(files.Read(path)), "written");
        }
        // What was there stays, in a file of the game's alone.
        if (special == Special::HardLinkToFile && where == Where::File && call == Call::Append) {
          EXPECT_EQ(fs::hard_link_count(path), 1u);
          EXPECT_EQ(AsText(files.Read(path)), "the player's ownadded");
        }
        EXPECT_EQ(Outside(outside), before);
      }
    }
  }
}

// Swapped for a link over and over, a file never lends its mode to what the link leads to.
TEST(DiskFileSystemTest, ClearingTheReadOnlyModeChangesOnlyTheFileItself) {
  TempDir data, outside;
  WriteText(outside / "file", "the player's own");
  fs::permissions(outside / "file", fs::perms::owner_read | fs::perms::owner_write);
  WriteText(data / "Worked/swl.swl", "saved");
  fs::permissions(data / "Worked/swl.swl", fs::perms(0644));
  fs::create_symlink(outside / "file", data / "Worked/swap");
  const std::string before = Outside(outside);

  DiskFileSystem files(Folders{.persistent = data.path()});
  {
    const Swapper swapper(data / "Worked/swl.swl", data / "Worked/swap");
    ForASecond([&] {
      try {
        files.ClearReadOnly(data / "Worked/swl.swl");
      } catch (const FileError&) {
      }
    });
  }
  EXPECT_EQ(Outside(outside), before);
}

// The temporary folder is reached as it was opened: swapped for a link meanwhile, or for a link
// over and over, it never lets a file be written or removed in the folder that the link leads to.
TEST(DiskFileSystemTest, TheTemporaryFolderIsReachedAsItWasOpened) {
  TempDir data, outside;
  for (const char* name : {"sharedImage.png", "photo.jpg"}) {
    WriteText(outside / name, "the player's own");
  }
  const std::string before = Outside(outside);
  const std::string cache = data / "cache";
  fs::create_directory(cache);
  Folders folders{.persistent = data / "data", .temporary = cache};
  folders.opened_temporary = OpenedFolder(open(cache.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  DiskFileSystem files(folders);

  fs::rename(cache, data / "moved");
  fs::create_directory_symlink(outside.path(), cache);
  files.Write(cache + "/sharedImage.png", AsBytes("shared"));
  EXPECT_EQ(Outside(outside), before);
  EXPECT_EQ(ReadText(data / "moved/sharedImage.png"), "shared");

  fs::remove(cache);
  fs::rename(data / "moved", cache);
  fs::create_directory_symlink(outside.path(), data / "swap");
  const Swapper swapper(cache, data / "swap");
  ForASecond([&] {
    try {
      for (const std::string& name : files.ListFiles(cache)) files.Remove(cache + "/" + name);
      files.Write(cache + "/sharedImage.png", AsBytes("shared"));
    } catch (const FileError&) {
    }
  });
  EXPECT_EQ(Outside(outside), before);
}

// A full log moves aside within its own folder; with that folder swapped for a link, nothing
// where the link leads is renamed or destroyed.
TEST(LogFileTest, RotatesOnlyWithinItsOwnFolder) {
  TempDir data, outside;
  for (const char* name : {"lumora.log", "lumora.1.log", "lumora.2.log"}) {
    WriteText(outside / name, name);
  }
  const std::string before = Outside(outside);
  const std::string log = data / "logs/lumora.log";
  {
    const LogFile log_file(log, Folders{.persistent = data.path()}, false);
    // Up to a line short of a full log.
    for (int line = 0; fs::file_size(log) < (1 << 20) - 1500; ++line) {
      Log::Info("line {} {}", line, std::string(2000, 'x'));
    }
    fs::rename(data / "logs", data / "moved");
    fs::create_directory_symlink(outside.path(), data / "logs");
    Log::Info("the line that fills it {}", std::string(2000, 'x'));
  }
  EXPECT_EQ(Outside(outside), before);
}

}  // namespace
}  // namespace lumora
