#include "platform/desktop_device.h"

#include <SDL.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <fstream>

#include "engine/core/log.h"
#include "engine/engine.h"

extern char** environ;

namespace lumora {
namespace {

constexpr char kOpener[] = "xdg-open";
// The opener fails at once, with a status, when nothing can show the address. One still at work
// after this long has handed it to a program that shows it, and may wait for as long as that runs,
// whose status then says nothing about the address.
constexpr auto kOpenerVerdict = std::chrono::milliseconds(300);

UrlOpeningPtr CannotOpen() {
  return std::make_shared<UrlOpening>(UrlOpening{.done = true, .failed = true});
}

// The scheme's case does not matter; something must follow it.
bool IsWebAddress(std::string_view url) {
  const size_t colon = url.find("://");
  if (colon == std::string_view::npos || colon + 3 == url.size()) return false;
  std::string scheme(url.substr(0, colon));
  std::ranges::transform(scheme, scheme.begin(), [](char c) { return std::tolower(uint8_t(c)); });
  return scheme == "http" || scheme == "https";
}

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

DesktopDevice::DesktopDevice(Window& window) : window_(window) {
  Engine::OnFrameStart().Add(this, &DesktopDevice::WatchOpeners);
}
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

UrlOpeningPtr DesktopDevice::OpenUrl(const std::string& url) {
  // An address from the settings may be anything: an option of the opener, or a file.
  if (!IsWebAddress(url)) {
    Log::Error("Cannot open {:?}: not an http or https address", url);
    return CannotOpen();
  }
  return StartOpener(url);
}

UrlOpeningPtr DesktopDevice::OpenFile(const std::string& path) {
  return StartOpener(FileUrl(path));
}

UrlOpeningPtr DesktopDevice::StartOpener(const std::string& url) {
  // A second tap before the first one's verdict opens the address once. Later taps open it again,
  // though the opener may still wait on the browser that shows it.
  const auto due = std::ranges::find_if(
      openers_, [&](const Opener& opener) { return opener.url == url && !opener.opening->done; });
  if (due != openers_.end()) return due->opening;

  // The opener, and the browser it starts, get nothing of the game's but quiet streams: an
  // inherited pipe would keep whatever reads the game's output waiting for as long as they run.
  // In a session of their own they outlive the terminal that the game was started in, and its
  // Ctrl-C.
  posix_spawn_file_actions_t quiet;
  posix_spawnattr_t own_session;
  int failure = posix_spawn_file_actions_init(&quiet);
  const bool has_actions = failure == 0;
  if (!failure) failure = posix_spawnattr_init(&own_session);
  const bool has_attributes = has_actions && failure == 0;
  for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
    if (!failure)
      failure = posix_spawn_file_actions_addopen(&quiet, stream, "/dev/null", O_RDWR, 0);
  }
  if (!failure) failure = posix_spawn_file_actions_addclosefrom_np(&quiet, STDERR_FILENO + 1);
  if (!failure) failure = posix_spawnattr_setflags(&own_session, POSIX_SPAWN_SETSID);
  std::string program = kOpener, address = url;
  char* arguments[] = {program.data(), address.data(), nullptr};
  pid_t pid = 0;
  if (!failure)
    failure = posix_spawnp(&pid, program.c_str(), &quiet, &own_session, arguments, environ);
  if (has_attributes) posix_spawnattr_destroy(&own_session);
  if (has_actions) posix_spawn_file_actions_destroy(&quiet);
  if (failure != 0) {
    Log::Error("Cannot open {}: {} cannot start: {}", url, program, std::strerror(failure));
    return CannotOpen();
  }
  const Opener& opener = openers_.emplace_back(Opener{
      pid, url, std::make_shared<UrlOpening>(), std::chrono::steady_clock::now() + kOpenerVerdict});
  return opener.opening;
}

void DesktopDevice::WatchOpeners() {
  const auto now = std::chrono::steady_clock::now();
  std::erase_if(openers_, [now](const Opener& opener) {
    int status = 0;
    const pid_t ended = waitpid(opener.pid, &status, WNOHANG);
    if (ended == 0) {
      opener.opening->done |= now >= opener.verdict_due;
      return false;
    }
    // A status that cannot be had says nothing against the address.
    const bool shown = ended != opener.pid || (WIFEXITED(status) && WEXITSTATUS(status) == 0);
    if (!shown && WIFSIGNALED(status)) {
      Log::Error("Cannot open {}: {} was ended by signal {} ({})", opener.url, kOpener,
                 WTERMSIG(status), strsignal(WTERMSIG(status)));
    } else if (!shown) {
      Log::Error("Cannot open {}: {} gave status {}", opener.url, kOpener, WEXITSTATUS(status));
    }
    if (!opener.opening->done) *opener.opening = {.done = true, .failed = !shown};
    return true;
  });
}

void DesktopDevice::CopyText(const std::string& text) {
  if (SDL_SetClipboardText(text.c_str()) != 0) Log::Error("Cannot copy: {}", SDL_GetError());
}

void DesktopDevice::PlayLightImpact() {
  if (!rumbler_) rumbler_ = std::make_unique<Rumbler>();
  if (rumbler_->haptic) SDL_HapticRumblePlay(rumbler_->haptic, 0.3f, 15);
}

}  // namespace lumora
