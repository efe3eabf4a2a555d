#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <variant>

struct sqlite3;

namespace lumora {

// Small values by key that outlive the game.
class Preferences {
 public:
  using Value = std::variant<int, std::string>;

  virtual ~Preferences() = default;

  virtual std::optional<Value> Get(const std::string& key) = 0;
  virtual void Set(const std::string& key, const Value& value) = 0;
  // The values kept before this run were there but could not be read, so all start afresh.
  virtual bool WereLost() const { return false; }
};

// A value that was set survives a kill of the process. A failed write is logged, holds for this run
// and is written again at each later Set and when the store is closed, until it lands. A damaged
// database, an empty file, or a link or a pipe in place of the database or of a file beside it, is
// set aside as PATH.damaged and an empty database takes its place.
class SqlitePreferences : public Preferences {
 public:
  explicit SqlitePreferences(const std::string& path);
  ~SqlitePreferences() override;

  std::optional<Value> Get(const std::string& key) override;
  void Set(const std::string& key, const Value& value) override;
  bool WereLost() const override { return were_lost_; }

 private:
  // Gives SQLite's result code.
  int Open(const std::string& path);
  // The values of the keys not yet written, in one transaction.
  void WriteUnwritten();

  std::unique_ptr<sqlite3, int (*)(sqlite3*)> database_;
  std::map<std::string, Value> values_;
  std::set<std::string> unwritten_;
  bool were_lost_ = false;
};

}  // namespace lumora
