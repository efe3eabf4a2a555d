#include "platform/preferences.h"

#include <sqlite3.h>

#include <fmt/ranges.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>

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

// The database and the files that SQLite keeps beside it.
constexpr const char* kFileSuffixes[] = {"", "-wal", "-shm", "-journal"};

// A link, which would be written through, or a pipe, which would be waited for; a folder is never
// taken for a file, nor moved.
bool IsStrange(const fs::file_status& status) {
  return fs::exists(status) && !fs::is_regular_file(status) && !fs::is_directory(status);
}

}  // namespace

SqlitePreferences::SqlitePreferences(const std::string& path) : database_(nullptr, sqlite3_close) {
  std::error_code error;
  const fs::file_status status = fs::symlink_status(path, error);
  // SQLite takes an empty file for a new database, but the game never leaves one behind.
  const bool is_empty = fs::is_regular_file(status) && fs::file_size(path, error) == 0;
  const bool is_strange = std::ranges::any_of(kFileSuffixes, [&](const char* suffix) {
    return IsStrange(fs::symlink_status(path + suffix, error));
  });
  int result = is_empty || is_strange ? SQLITE_NOTADB : Open(path);
  were_lost_ = result != SQLITE_OK && fs::exists(status);
  if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB) {
    Log::Error("The preferences are damaged and were set aside as {}.damaged", path);
    database_.reset();
    values_.clear();
    // Renaming a link or a pipe moves only the link or the pipe.
    for (const char* suffix : kFileSuffixes) {
      if (fs::is_directory(fs::symlink_status(path + suffix, error))) continue;
      std::rename((path + suffix).c_str(), (path + ".damaged" + suffix).c_str());
    }
    result = Open(path);
  }
  if (result != SQLITE_OK) Log::Error("{}: {}", path, sqlite3_errstr(result));
}

std::optional<Preferences::Value> SqlitePreferences::Get(const std::string& key) {
  const auto entry = values_.find(key);
  return entry != values_.end() ? std::optional(entry->second) : std::nullopt;
}

SqlitePreferences::~SqlitePreferences() { WriteUnwritten(); }

void SqlitePreferences::Set(const std::string& key, const Value& value) {
  if (Get(key) == value && !unwritten_.contains(key)) return;
  values_[key] = value;
  unwritten_.insert(key);
  WriteUnwritten();
}

void SqlitePreferences::WriteUnwritten() {
  if (unwritten_.empty()) return;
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
    return;
  }
  Log::Error("Preferences {} were not stored: {}", fmt::join(unwritten_, ", "),
             sqlite3_errmsg(database_.get()));
  sqlite3_exec(database_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}

int SqlitePreferences::Open(const std::string& path) {
  sqlite3* database = nullptr;
  // Nothing on the way to the database may be a link.
  int result =
      sqlite3_open_v2(path.c_str(), &database,
                      SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOFOLLOW, nullptr);
  database_.reset(database);
  if (result != SQLITE_OK) return result;

  result = sqlite3_exec(database,
                        "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
                        "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value)",
                        nullptr, nullptr, nullptr);
  if (result != SQLITE_OK) return result;

  const Statement check = Prepare(database, "PRAGMA quick_check");
  if (sqlite3_step(check.get()) != SQLITE_ROW || TextColumn(check, 0) != "ok")
    return SQLITE_CORRUPT;

  const Statement rows = Prepare(database, "SELECT key, value FROM preferences");
  if (!rows) return SQLITE_CORRUPT;
  while ((result = sqlite3_step(rows.get())) == SQLITE_ROW) {
    const bool is_int = sqlite3_column_type(rows.get(), 1) == SQLITE_INTEGER;
    values_[TextColumn(rows, 0)] =
        is_int ? Value(sqlite3_column_int(rows.get(), 1)) : Value(TextColumn(rows, 1));
  }
  return result == SQLITE_DONE ? SQLITE_OK : result;
}

}  // namespace lumora
