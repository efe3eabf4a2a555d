#include "platform/desktop_device.h"

#include <SDL.h>

#include <fstream>

#include "engine/core/log.h"

namespace lumora {

struct DesktopDevice::Rumbler {
  Rumbler() {
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0 && SDL_NumHaptics() > 0) haptic = SDL_HapticOpen(0);
    if (haptic) SDL_HapticRumbleInit(haptic);
  }
  ~Rumbler() {
    if (haptic) SDL_HapticClose(haptic);
  }

  SDL_Haptic* haptic = nullptr;
};

DesktopDevice::DesktopDevice(Window& window) : window_(window) {}
DesktopDevice::~DesktopDevice() = default;

std::string DesktopDevice::UniqueId() {
  std::string id;
  std::ifstream("/etc/machine-id") >> id;
  return id;
}

SystemLanguage DesktopDevice::Language() {
  const std::unique_ptr<SDL_Locale, void (*)(void*)> locale(SDL_GetPreferredLocales(), SDL_free);
  if (!locale || !locale->language) return SystemLanguage::Other;
  const std::string tag =
      fmt::format("{}_{}", locale->language, locale->country ? locale->country : "");

  using enum SystemLanguage;
  constexpr std::pair<std::string_view, SystemLanguage> kByPrefix[] = {
      {"ar_", Arabic},
      {"ja_", Japanese},
      {"ko_", Korean},
      {"th_", Thai},
      {"vi_", Vietnamese},
      {"zh_CN", ChineseSimplified},
      {"zh_TW", ChineseTraditional},
      {"zh_HK", ChineseTraditional},
      {"zh_", Chinese}};
  for (const auto& [prefix, language] : kByPrefix) {
    if (tag.starts_with(prefix)) return language;
  }
  return Other;
}

float DesktopDevice::Dpi() {
  float dpi = 0;
  return SDL_GetDisplayDPI(0, &dpi, nullptr, nullptr) == 0 && dpi > 0 ? dpi : 96;
}

void DesktopDevice::OpenUrl(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) != 0) Log::Error("Cannot open {}: {}", url, SDL_GetError());
}

void DesktopDevice::CopyText(const std::string& text) {
  if (SDL_SetClipboardText(text.c_str()) != 0) Log::Error("Cannot copy: {}", SDL_GetError());
}

void DesktopDevice::PlayLightImpact() {
  if (!rumbler_) rumbler_ = std::make_unique<Rumbler>();
  if (rumbler_->haptic) SDL_HapticRumblePlay(rumbler_->haptic, 0.3f, 15);
}

}  // namespace lumora
