#include "platform/preferences.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fmt/ranges.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <utility>

#include "engine/core/log.h"

namespace lumora {
namespace {

namespace fs = std::filesystem;

using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

// A statement that failed to compile is empty, and stepping it fails.
Statement Prepare(sqlite3* database, const char* sql) {
  sqlite3_stmt* statement = nullptr;
  sqlite3_prepare_v2(database, sql, -1, &statement, nullptr);
  return {statement, sqlite3_finalize};
}

std::string TextColumn(const Statement& row, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row.get(), column));
  return text ? std::string(text, sqlite3_column_bytes(row.get(), column)) : "";
}

// Any other failure may pass.
bool IsDamaged(int result) { return result == SQLITE_CORRUPT || result == SQLITE_NOTADB; }

// Why a statement did not compile. A database whose table is not the game's is damaged.
int NotCompiled(sqlite3* database) {
  const int result = sqlite3_errcode(database);
  return result == SQLITE_ERROR || result == SQLITE_OK ? SQLITE_CORRUPT : result;
}

// The database and the files that SQLite keeps beside it.
constexpr const char* kFileSuffixes[] = {"", "-wal", "-shm", "-journal"};

// Every file that SQLite opens comes here, and is checked on the descriptor it is then used
// through, whatever its name leads to by then: a link is not followed, a pipe not waited for, and
// a file with other links, which belongs to someone else as well, not written through. A folder
// is opened only to sync what it lists.
int OpenPlainFile(const char* path, int flags, int mode) {
  const int descriptor = open(path, flags | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, mode);
  if (descriptor < 0) return -1;
  struct stat status {};
  const bool is_known = fstat(descriptor, &status) == 0;
  const bool is_plain = is_known && S_ISREG(status.st_mode) && status.st_nlink == 1;
  const bool is_folder = is_known && S_ISDIR(status.st_mode) && (flags & O_ACCMODE) == O_RDONLY;
  if (is_plain || is_folder) return descriptor;
  close(descriptor);
  errno = EPERM;
  return -1;
}

void OpenOnlyPlainFiles() {
  [[maybe_unused]] static const bool kInstalled = [] {
    sqlite3_initialize();
    sqlite3_vfs* disk = sqlite3_vfs_find("unix");
    return disk &&
           disk->xSetSystemCall(disk, "open",
                                reinterpret_cast<sqlite3_syscall_ptr>(OpenPlainFile)) == SQLITE_OK;
  }();
}

// Anything but a plain file of the store's own. What the store opens is checked again as it is
// opened; this only finds what to set aside.
bool IsStrange(const std::string& path) {
  struct stat status {};
  return lstat(path.c_str(), &status) == 0 && !(S_ISREG(status.st_mode) && status.st_nlink == 1);
}

bool IsAbsent(const std::string& path) {
  struct stat status {};
  return lstat(path.c_str(), &status) != 0 && errno == ENOENT;
}

// An empty file that an open made and could not write is no store at all; a later start would
// take it for one whose values were lost.
void RemoveIfMadeEmpty(const std::string& path) {
  struct stat status {};
  if (lstat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode) && status.st_nlink == 1 &&
      status.st_size == 0) {
    unlink(path.c_str());
  }
}

// Renaming a link or a pipe moves only the link or the pipe.
void SetAside(const std::string& path, const char* suffix) {
  const std::string from = path + suffix;
  const std::string to = path + ".damaged" + suffix;
  if (std::rename(from.c_str(), to.c_str()) == 0) {
    Log::Error("{} was set aside as {}", from, to);
  } else if (errno != ENOENT) {
    Log::Error("{} could not be set aside: {}", from, std::strerror(errno));
  }
}

}  // namespace

namespace {

// Of the same kind, or else `more` alone.
Preferences::Value Sum(const std::optional<Preferences::Value>& value,
                       const Preferences::Value& more) {
  return std::visit(
      [&](const auto& added) -> Preferences::Value {
        using Kind = std::decay_t<decltype(added)>;
        const Kind* before = value ? std::get_if<Kind>(&*value) : nullptr;
        return before ? Kind(*before + added) : added;
      },
      more);
}

}  // namespace

void Preferences::Add(const std::string& key, int amount) { Set(key, Sum(Get(key), amount)); }

void Preferences::Append(const std::string& key, const std::string& text) {
  Set(key, Sum(Get(key), text));
}

SqlitePreferences::SqlitePreferences(std::string path)
    : path_(std::move(path)), database_(nullptr, sqlite3_close) {
  OpenOnlyPlainFiles();
  std::error_code error;
  // SQLite takes an empty file for a new database, but the game leaves none behind.
  const bool is_empty =
      !IsStrange(path_) && fs::exists(path_, error) && fs::file_size(path_, error) == 0;
  if (is_empty) SetAsideDamaged();
  const int result = OpenOrSetAside();
  if (result != SQLITE_OK) Log::Error("{} could not be read: {}", path_, sqlite3_errstr(result));
}

void SqlitePreferences::SetAsideDamaged() {
  Log::Error("The preferences are damaged");
  were_lost_ = true;
  for (const char* suffix : kFileSuffixes) SetAside(path_, suffix);
}

int SqlitePreferences::OpenOrSetAside() {
  for (const char* suffix : kFileSuffixes) {
    if (!IsStrange(path_ + suffix)) continue;
    // The stored values are not there.
    if (*suffix == '\0') were_lost_ = true;
    SetAside(path_, suffix);
  }
  int result = Open();
  if (IsDamaged(result)) {
    SetAsideDamaged();
    result = Open();
  }
  return result;
}

std::optional<Preferences::Value> SqlitePreferences::Get(const std::string& key) {
  const auto entry = values_.find(key);
  return entry != values_.end() ? std::optional(entry->second) : std::nullopt;
}

SqlitePreferences::~SqlitePreferences() { WriteHeldUp(); }

void SqlitePreferences::Set(const std::string& key, const Value& value) {
  // What was stored, once it can be read, wins over a value given while it could not.
  added_unread_.erase(key);
  Put(key, value);
}

void SqlitePreferences::Add(const std::string& key, int amount) { AddTo(key, amount); }

void SqlitePreferences::Append(const std::string& key, const std::string& text) {
  AddTo(key, text);
}

void SqlitePreferences::AddTo(const std::string& key, const Value& more) {
  if (!was_read_) {
    const auto added = added_unread_.find(key);
    added_unread_[key] =
        Sum(added != added_unread_.end() ? std::optional(added->second) : std::nullopt, more);
  }
  Put(key, Sum(Get(key), more));
}

void SqlitePreferences::Put(const std::string& key, const Value& value) {
  const bool was_held_up = IsHeldUp();
  if (Get(key) == value && !was_held_up) return;
  values_[key] = value;
  unwritten_.insert(key);
  if (!WriteUnwritten() && !was_held_up) {
    Log::Error("Preferences {} were not stored: {}", fmt::join(unwritten_, ", "), failure_);
    OnNotStored();
  }
}

void SqlitePreferences::WriteHeldUp() {
  if (!WriteUnwritten()) {
    Log::Error("Preferences {} are still not stored: {}", fmt::join(unwritten_, ", "), failure_);
  }
}

bool SqlitePreferences::WriteUnwritten() {
  // What was stored is read before anything is written over it.
  if (!database_) {
    const int result = OpenOrSetAside();
    failure_ = fmt::format("{} could not be read: {}", path_, sqlite3_errstr(result));
    if (result != SQLITE_OK) return false;
    OnReadAgain();
  }
  if (unwritten_.empty()) return true;
  const auto written = [&] {
    const Statement write = Prepare(database_.get(), "REPLACE INTO preferences VALUES (?, ?)");
    for (const std::string& key : unwritten_) {
      const Value& value = values_.at(key);
      sqlite3_reset(write.get());
      sqlite3_bind_text(write.get(), 1, key.data(), int(key.size()), SQLITE_STATIC);
      if (const auto* text = std::get_if<std::string>(&value)) {
        sqlite3_bind_text(write.get(), 2, text->data(), int(text->size()), SQLITE_STATIC);
      } else {
        sqlite3_bind_int(write.get(), 2, std::get<int>(value));
      }
      if (sqlite3_step(write.get()) != SQLITE_DONE) return false;
    }
    return true;
  };
  // All of them or none, so that a gem and what it bought land together.
  sqlite3_exec(database_.get(), "BEGIN", nullptr, nullptr, nullptr);
  if (written() &&
      sqlite3_exec(database_.get(), "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK) {
    unwritten_.clear();
    return true;
  }
  failure_ = sqlite3_errmsg(database_.get());
  sqlite3_exec(database_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
  return false;
}

int SqlitePreferences::Open() {
  sqlite3* database = nullptr;
  const bool is_new = IsAbsent(path_);
  // Nothing on the way to the database may be a link.
  int result =
      sqlite3_open_v2(path_.c_str(), &database,
                      SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOFOLLOW, nullptr);
  database_.reset(database);

  // A commit is synced, so that what the game shows as bought or earned outlives a power cut.
  if (result == SQLITE_OK) {
    result = sqlite3_exec(database,
                          "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL;"
                          "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value)",
                          nullptr, nullptr, nullptr);
  }
  std::map<std::string, Value> stored;
  if (result == SQLITE_OK) {
    const Statement check = Prepare(database, "PRAGMA quick_check");
    result = check ? sqlite3_step(check.get()) : NotCompiled(database);
    if (result == SQLITE_ROW) result = TextColumn(check, 0) == "ok" ? SQLITE_OK : SQLITE_CORRUPT;
  }
  if (result == SQLITE_OK) {
    const Statement rows = Prepare(database, "SELECT key, value FROM preferences");
    if (!rows) result = NotCompiled(database);
    while (rows && (result = sqlite3_step(rows.get())) == SQLITE_ROW) {
      const bool is_int = sqlite3_column_type(rows.get(), 1) == SQLITE_INTEGER;
      stored[TextColumn(rows, 0)] =
          is_int ? Value(sqlite3_column_int(rows.get(), 1)) : Value(TextColumn(rows, 1));
    }
    if (result == SQLITE_DONE) result = SQLITE_OK;
  }
  if (result != SQLITE_OK) {
    database_.reset();
    if (is_new) RemoveIfMadeEmpty(path_);
    return result;
  }
  // A stored value wins over one set while it could not be read, and takes what was added to it.
  for (auto& [key, value] : stored) {
    const auto added = added_unread_.find(key);
    if (added != added_unread_.end() && value.index() == added->second.index()) {
      values_[key] = Sum(value, added->second);
    } else {
      unwritten_.erase(key);
      values_[key] = std::move(value);
    }
  }
  added_unread_.clear();
  was_read_ = true;
  return SQLITE_OK;
}

}  // namespace lumora
