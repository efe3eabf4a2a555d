#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/color.h"

namespace lumora::pack {

// One line of a recipe, read word by word. A word that is missing or wrong throws an error that
// names the file and the line.
class RecipeLine {
 public:
  RecipeLine(std::string place, const std::string& text);

  bool AtEnd() const { return next_ == words_.size(); }
  // Takes the next word only when it is `word`.
  bool Accept(std::string_view word);
  std::string Word();
  float Number();
  float NumberOr(float fallback) { return AtEnd() ? fallback : Number(); }
  int Integer(int min, int max);
  Color32 HexColor();
  void ExpectEnd() const;

  // Takes a word and gives the row of `table` that has it as its name.
  const auto& OneOf(const auto& table) {
    for (const auto& row : table) {
      if (Accept(row.name)) return row;
    }
    Fail("unknown word " + Word());
  }

  [[noreturn]] void Fail(const std::string& problem) const;

 private:
  std::string place_;
  std::vector<std::string> words_;
  size_t next_ = 0;
};

// The lines that say something. Quotes keep words together, and a word "#" starts a comment.
std::vector<RecipeLine> ReadRecipe(const std::filesystem::path& path);

}  // namespace lumora::pack
