#pragma once

#include <nlohmann/json.hpp>
#include <string_view>

namespace lumora {

// Far deeper than anything the game reads nests, yet shallow enough that a text of brackets alone
// costs nothing.
constexpr int kMaxNesting = 64;

// Whether no array or object of a JSON text lies deeper than `max`, told in one pass before it is
// parsed. Brackets in a string do not count.
inline bool JsonNestsWithin(std::string_view text, int max) {
  int depth = 0;
  bool in_string = false;
  for (size_t at = 0; at < text.size(); ++at) {
    const char c = text[at];
    if (in_string) {
      if (c == '\\') ++at;
      if (c == '"') in_string = false;
    } else if (c == '"') {
      in_string = true;
    } else if (c == '[' || c == '{') {
      if (++depth > max) return false;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return true;
}

// The JSON value of a text from outside the game, or a discarded value when the text is no JSON
// or nests deeper than kMaxNesting. The depth is checked apart from the parse, since the parser's
// own hook for it walks the enclosing array again at the end of each object in it.
template <class Json = nlohmann::json>
Json ParseBoundedJson(std::string_view text) {
  if (!JsonNestsWithin(text, kMaxNesting)) return Json(Json::value_t::discarded);
  return Json::parse(text, nullptr, /*allow_exceptions=*/false);
}

}  // namespace lumora
