/*
 * Answers the game's requests to the desktop through SDL and spawned opener processes. StartOpener
 * records each process in openers_; WatchOpeners, run at frame start, settles its UrlOpening and
 * drops the entry once the process ends.
 */
#pragma once

#include <sys/types.h>

#include <chrono>
#include <vector>

#include "engine/core/ref.h"
#include "platform/device.h"
#include "platform/window.h"

namespace lumora {

class DesktopDevice : public Device, public Object {
 public:
  explicit DesktopDevice(Window& window);
  ~DesktopDevice() override;

  std::string UniqueId() override;
  SystemLanguage Language() override;
  float Dpi() override;
  void SendToBackground() override { window_.Minimise(); }
  UrlOpeningPtr OpenUrl(const std::string& url) override;
  UrlOpeningPtr OpenFile(const std::string& path) override;
  void CopyText(const std::string& text) override;
  void PlayLightImpact() override;

 private:
  struct Rumbler;
  // A program that was handed an address and has not ended yet.
  struct Opener {
    pid_t pid;
    std::string url;
    std::shared_ptr<UrlOpening> opening;
    // From this time on, a process still running counts as having shown the address.
    std::chrono::steady_clock::time_point verdict_due;
  };

  UrlOpeningPtr StartOpener(const std::string& url);
  // Once a frame.
  void WatchOpeners();

  Window& window_;
  // Null until the first PlayLightImpact, so haptics start only when needed.
  std::unique_ptr<Rumbler> rumbler_;
  std::vector<Opener> openers_;
};

}  // namespace lumora
