#pragma once

#include <string>

#include "drive/temp_dir.h"

namespace lumora {

// The built resources/ and pack/ lie here.
std::string ShareDir();
// The source folder of the tests, for fixtures.
std::string TestsDir();
// What runs this build's programs on this machine (qemu for another architecture), or nothing.
std::string Emulator();

// A file that cannot be read is empty.
std::string ReadText(const std::string& path);
// Makes the folders above the file as well.
void WriteText(const std::string& path, const std::string& content);

}  // namespace lumora
