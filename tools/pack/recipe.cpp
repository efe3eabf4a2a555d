/*
 * Turns a recipe file into lines of words that callers use up from left to right. The reading
 * methods share one position that only moves forward: Accept moves it when the word fits, and the
 * others take their word through Word. Lines without words are dropped, so each line that
 * ReadRecipe returns has something to read.
 */
#include "pack/recipe.h"

#include <fmt/format.h>

#include <charconv>
#include <fstream>
#include <iomanip>
#include <sstream>

namespace lumora::pack {
namespace {

// The whole word must be used up, so "12x" fails although from_chars reads 12 from it.
bool Parse(std::string_view word, auto& value, auto... base) {
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value, base...);
  return error == std::errc() && end == word.data() + word.size();
}

}  // namespace

RecipeLine::RecipeLine(std::string place, const std::string& text) : place_(std::move(place)) {
  std::istringstream stream(text);
  // Only a bare "#" ends the line, so a colour such as #FFC24B still counts as a word.
  for (std::string word; stream >> std::quoted(word) && word != "#";) words_.push_back(word);
}

bool RecipeLine::Accept(std::string_view word) {
  if (AtEnd() || words_[next_] != word) return false;
  ++next_;
  return true;
}

std::string RecipeLine::Word() {
  if (AtEnd()) Fail("the line ends too early");
  return words_[next_++];
}

float RecipeLine::Number() {
  const std::string word = Word();
  float value = 0;
  if (!Parse(word, value)) Fail("expected a number, found " + word);
  return value;
}

int RecipeLine::Integer(int min, int max) {
  const std::string word = Word();
  int value = 0;
  if (!Parse(word, value) || value < min || value > max) {
    Fail(fmt::format("expected a whole number from {} to {}, found {}", min, max, word));
  }
  return value;
}

Color32 RecipeLine::HexColor() {
  const std::string word = Word();
  uint32_t rgb = 0;
  if (word.size() != 7 || word[0] != '#' || !Parse(word.substr(1), rgb, 16)) {
    Fail("expected a colour like #FFC24B, found " + word);
  }
  return Color::Hex(rgb).To32();
}

void RecipeLine::ExpectEnd() const {
  if (!AtEnd()) Fail("unexpected word " + words_[next_]);
}

void RecipeLine::Fail(const std::string& problem) const {
  throw std::runtime_error(place_ + ": " + problem);
}

std::vector<RecipeLine> ReadRecipe(const std::filesystem::path& path) {
  std::ifstream file(path);
  if (!file) throw std::runtime_error("cannot read " + path.string());
  std::vector<RecipeLine> lines;
  int number = 0;
  for (std::string text; std::getline(file, text);) {
    // The number also goes up for lines that are dropped, so it matches the place in the file.
    RecipeLine line(fmt::format("{}:{}", path.string(), ++number), text);
    if (!line.AtEnd()) lines.push_back(std::move(line));
  }
  return lines;
}

}  // namespace lumora::pack
