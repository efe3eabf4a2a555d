#pragma once

#include "platform/device.h"
#include "platform/window.h"

namespace lumora {

class DesktopDevice : public Device {
 public:
  explicit DesktopDevice(Window& window);
  ~DesktopDevice() override;

  std::string UniqueId() override;
  SystemLanguage Language() override;
  float Dpi() override;
  void SendToBackground() override { window_.Minimise(); }
  bool OpenUrl(const std::string& url) override;
  void CopyText(const std::string& text) override;
  void PlayLightImpact() override;

 private:
  struct Rumbler;

  Window& window_;
  std::unique_ptr<Rumbler> rumbler_;
  // The openers that were still at work when OpenUrl returned.
  std::vector<int> openers_;
};

}  // namespace lumora
