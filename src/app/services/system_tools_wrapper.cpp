/*
 * Answers questions about the device through the Device service and the screen size, and keeps the
 * tablet answer for the run.
 */
#include "app/services/system_tools_wrapper.h"

#include "engine/core/clock.h"
#include "engine/render/screen.h"
#include "platform/device.h"
#include "platform/service.h"

namespace lumora {
namespace {

struct TabletAnswer {
  bool s_IsTablet = CheckSystemInfor::DeviceDiagonalSizeInInches() > 6.5f;
};

}  // namespace

void SystemToolsWrapper::Minimize() { Service<Device>().SendToBackground(); }
std::string SystemToolsWrapper::GetUid() { return Service<Device>().UniqueId(); }
DateTime SystemToolsWrapper::GetInstallDate() { return WallClock::Local(); }
std::string SystemToolsWrapper::GetLocale() { return "en-US"; }

bool CheckSystemInfor::IsTablet() { return PerRun<TabletAnswer>().s_IsTablet; }

float CheckSystemInfor::DeviceDiagonalSizeInInches() {
  // Divides each side by the dpi and takes the diagonal: 6 by 8 inches give 10, which is above the
  // tablet limit of 6.5.
  return glm::length(Screen::Size() / Service<Device>().Dpi());
}

}  // namespace lumora
