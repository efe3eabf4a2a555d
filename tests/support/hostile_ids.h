#pragma once

#include <string>

namespace lumora {

// Ids that a damaged save or a hostile server may hold, each of which some path once let out of
// its folder.
inline const std::string kHostileIds[] = {"",
                                          ".",
                                          "..",
                                          "../x",
                                          "a/../../x",
                                          "/",
                                          "/tmp/x",
                                          "\\..",
                                          "..%2Fx",
                                          std::string("a\0b", 3),
                                          std::string(300, 'x')};

}  // namespace lumora
