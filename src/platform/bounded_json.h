#pragma once

#include <nlohmann/json.hpp>
#include <string_view>

namespace lumora {

// Far deeper than anything the game reads nests, yet shallow enough that a text of brackets alone
// costs nothing.
constexpr int kMaxNesting = 64;

// The JSON value of a text from outside the game, or a discarded value when the text is no JSON
// or nests deeper than kMaxNesting, which is refused as soon as it is seen.
template <class Json = nlohmann::json>
Json ParseBoundedJson(std::string_view text) {
  struct TooDeep {};
  try {
    return Json::parse(
        text,
        [](int depth, typename Json::parse_event_t, Json&) {
          if (depth > kMaxNesting) throw TooDeep();
          return true;
        },
        /*allow_exceptions=*/false);
  } catch (const TooDeep&) {
    return Json(Json::value_t::discarded);
  }
}

}  // namespace lumora
