#pragma once

#include <cctype>
#include <string>

namespace lumora {

// Of the ASCII letters; the rest stays as it is.
inline std::string ToLower(std::string text) {
  for (char& letter : text) letter = char(std::tolower(static_cast<unsigned char>(letter)));
  return text;
}

}  // namespace lumora
