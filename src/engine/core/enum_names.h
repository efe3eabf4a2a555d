#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace lumora {

// The names of an enumeration whose values count up from 0. An enumeration gets them from a
// function `NamesOf(TheEnumeration)` beside it.
struct EnumNames {
  std::string_view type;
  std::span<const std::string_view> values;
};

template <class E>
concept NamedEnum = requires(E value) {
  NamesOf(value);
};

// A value without a name gives its number.
template <NamedEnum E>
std::string ToString(E value) {
  const auto names = NamesOf(value).values;
  return size_t(value) < names.size() ? std::string(names[size_t(value)])
                                      : std::to_string(int(value));
}

}  // namespace lumora
