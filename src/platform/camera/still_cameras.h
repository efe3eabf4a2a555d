#pragma once

#include "platform/camera/cameras.h"

namespace lumora {

struct StillCamera {
  CameraDevice device;
  Image image;
  int rotation_angle = 0;
};

// Cameras that each see one image for ever.
class StillCameras : public Cameras {
 public:
  void Add(StillCamera camera);

  std::vector<CameraDevice> Devices() override;
  std::unique_ptr<CameraStream> Play(const std::string& name) override;

 private:
  std::vector<std::shared_ptr<const StillCamera>> cameras_;
};

}  // namespace lumora
