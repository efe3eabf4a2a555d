#pragma once

#include "platform/camera/cameras.h"

namespace lumora {

// Webcams, each named by its device file.
class V4l2Cameras : public Cameras {
 public:
  // An empty `only_device` stands for all that are plugged in.
  explicit V4l2Cameras(std::string only_device) : only_device_(std::move(only_device)) {}

  // Refused when there are devices and this user may open none of them.
  bool HasPermission() override;
  std::vector<CameraDevice> Devices() override;
  std::unique_ptr<CameraStream> Play(const std::string& name) override;

 private:
  std::vector<std::string> DeviceFiles() const;

  std::string only_device_;
};

}  // namespace lumora
