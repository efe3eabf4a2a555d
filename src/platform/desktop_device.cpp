#include "platform/desktop_device.h"

#include <SDL.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <fstream>
#include <thread>

#include "engine/core/log.h"

extern char** environ;

namespace lumora {
namespace {

// How long the game waits to hear that no program could show an address.
constexpr auto kOpenerVerdict = std::chrono::milliseconds(300);

}  // namespace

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

// The desktop's opener fails at once, with a status, when nothing can show the address; a program
// that shows it may keep it waiting for as long as it runs.
bool DesktopDevice::OpenUrl(const std::string& url) {
  std::erase_if(openers_, [](pid_t opener) { return waitpid(opener, nullptr, WNOHANG) != 0; });

  posix_spawn_file_actions_t quiet;
  posix_spawn_file_actions_init(&quiet);
  for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
    posix_spawn_file_actions_addopen(&quiet, stream, "/dev/null", O_RDWR, 0);
  }
  std::string program = "xdg-open", address = url;
  char* arguments[] = {program.data(), address.data(), nullptr};
  pid_t opener = 0;
  const int failure = posix_spawnp(&opener, program.c_str(), &quiet, nullptr, arguments, environ);
  posix_spawn_file_actions_destroy(&quiet);
  if (failure != 0) {
    Log::Error("Cannot open {}: {} cannot start: {}", url, program, std::strerror(failure));
    return false;
  }

  const auto deadline = std::chrono::steady_clock::now() + kOpenerVerdict;
  while (std::chrono::steady_clock::now() < deadline) {
    int status = 0;
    if (waitpid(opener, &status, WNOHANG) == opener) {
      if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return true;
      Log::Error("Cannot open {}: {} gave status {}", url, program, WEXITSTATUS(status));
      return false;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  openers_.push_back(opener);
  return true;
}

void DesktopDevice::CopyText(const std::string& text) {
  if (SDL_SetClipboardText(text.c_str()) != 0) Log::Error("Cannot copy: {}", SDL_GetError());
}

void DesktopDevice::PlayLightImpact() {
  if (!rumbler_) rumbler_ = std::make_unique<Rumbler>();
  if (rumbler_->haptic) SDL_HapticRumblePlay(rumbler_->haptic, 0.3f, 15);
}

}  // namespace lumora
