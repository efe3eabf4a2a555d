#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <variant>

#include "engine/core/event.h"

struct sqlite3;

namespace lumora {

// Small values by key that outlive the game.
class Preferences {
 public:
  using Value = std::variant<int, std::string>;

  virtual ~Preferences() = default;

  virtual std::optional<Value> Get(const std::string& key) = 0;
  virtual void Set(const std::string& key, const Value& value) = 0;
  // Adds to a number, or to the end of a text: to the one stored, also when that can be read only
  // later.
  virtual void Add(const std::string& key, int amount);
  virtual void Append(const std::string& key, const std::string& text);
  // The values kept before this run were there but could not be read, so all start afresh.
  virtual bool WereLost() const { return false; }
  // Values set in this run wait to be written, or the store could not be read.
  virtual bool IsHeldUp() const { return false; }
  // Writes what waits. For when the game is minimised or closed.
  virtual void WriteHeldUp() {}

  // A value could not be written, for the first time since all were.
  Event<> OnNotStored;
  // A store that could not be read at the start has been read at last: what it holds is in play
  // now, in place of the values that stood in for it.
  Event<> OnReadAgain;
};

// A value that was set survives a kill of the process and a power cut. A failed write is logged,
// holds for this run and is written again at each later Set, at WriteHeldUp and when the store is
// closed, until it lands.
//
// Only a damaged database, or an empty file, is taken for lost: it is set aside as PATH.damaged,
// with the files beside it, and an empty database takes its place. A store that could not be
// opened or read for any other reason is opened again before the next write, and its rows are read
// before anything is written: a stored row is never overwritten by a value set while it was unread,
// though what was added to it meanwhile is added to it then.
// A link, a pipe, a folder or a file with other links, in place of the database or of a file
// beside it, is never opened; that one alone is set aside, as PATH.damaged, PATH.damaged-wal and
// so on. From the first store made on, SQLite opens only plain files with one link in this
// process, checked on the descriptor as it is opened.
class SqlitePreferences : public Preferences {
 public:
  explicit SqlitePreferences(std::string path);
  ~SqlitePreferences() override;

  std::optional<Value> Get(const std::string& key) override;
  void Set(const std::string& key, const Value& value) override;
  void Add(const std::string& key, int amount) override;
  void Append(const std::string& key, const std::string& text) override;
  bool WereLost() const override { return were_lost_; }
  bool IsHeldUp() const override { return !database_ || !unwritten_.empty(); }
  void WriteHeldUp() override;

 private:
  // Opens the store, setting aside what is damaged or strange, and reads it. Gives SQLite's
  // result code; the store stays closed unless it is SQLITE_OK.
  int OpenOrSetAside();
  int Open();
  void Put(const std::string& key, const Value& value);
  // Adds `more`, a number or a text, to the value of `key`, and keeps it apart while the store
  // has not been read.
  void AddTo(const std::string& key, const Value& more);
  void SetAsideDamaged();
  // Tells whether nothing waits any more.
  bool WriteUnwritten();

  std::string path_;
  std::unique_ptr<sqlite3, int (*)(sqlite3*)> database_;
  std::map<std::string, Value> values_;
  std::set<std::string> unwritten_;
  // What was added to each number or text before the store could be read for the first time:
  // once it is, that goes on top of what is stored.
  std::map<std::string, Value> added_unread_;
  bool was_read_ = false;
  bool were_lost_ = false;
  // Why the last write failed.
  std::string failure_;
};

}  // namespace lumora
