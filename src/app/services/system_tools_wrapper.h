#pragma once

#include <string>

#include "engine/core/date_time.h"

namespace lumora {

namespace SystemToolsWrapper {

// Sends the game to the background without closing it.
void Minimize();
std::string GetUid();
DateTime GetInstallDate();
std::string GetLocale();

}  // namespace SystemToolsWrapper

namespace CheckSystemInfor {

// Worked out once for the run.
bool IsTablet();
float DeviceDiagonalSizeInInches();

}  // namespace CheckSystemInfor

}  // namespace lumora
