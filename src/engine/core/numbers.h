#pragma once

#include <charconv>
#include <optional>
#include <string_view>

namespace lumora {

// Nothing unless the whole text is a decimal number that fits.
template <class T = int>
std::optional<T> ParseInteger(std::string_view text) {
  T value{};
  const char* last = text.data() + text.size();
  const auto [end, error] = std::from_chars(text.data(), last, value);
  if (error != std::errc() || end != last) return std::nullopt;
  return value;
}

}  // namespace lumora
