#pragma once

#include "drive/driver.h"

namespace lumora {

// Carries out one line of a script and gives its reply, one line of JSON.
std::string RunCommand(Driver& driver, const std::string& line);

}  // namespace lumora
