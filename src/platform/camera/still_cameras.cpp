/*
 * Serves fixed images through the camera interface. Play finds a camera by name and returns a
 * stream that shares it, so the image is not copied.
 */
#include "platform/camera/still_cameras.h"

#include <utility>

namespace lumora {
namespace {

class StillStream : public CameraStream {
 public:
  explicit StillStream(std::shared_ptr<const StillCamera> camera) : camera_(std::move(camera)) {}

  // True on the first call only, so a caller that waits for new frames handles the image once.
  bool Poll() override { return std::exchange(is_new_, false); }
  const Image& Frame() const override { return camera_->image; }
  int RotationAngle() const override { return camera_->rotation_angle; }

 private:
  // Shared ownership keeps the image alive even if the stream outlives the StillCameras.
  std::shared_ptr<const StillCamera> camera_;
  bool is_new_ = true;
};

}  // namespace

void StillCameras::Add(StillCamera camera) {
  cameras_.push_back(std::make_shared<StillCamera>(std::move(camera)));
}

std::vector<CameraDevice> StillCameras::Devices() {
  std::vector<CameraDevice> devices;
  for (const auto& camera : cameras_) devices.push_back(camera->device);
  return devices;
}

std::unique_ptr<CameraStream> StillCameras::Play(const std::string& name) {
  for (const auto& camera : cameras_) {
    // Of cameras with the same name, the one added first is played.
    if (camera->device.name == name) return std::make_unique<StillStream>(camera);
  }
  throw std::runtime_error("no camera is called " + name);
}

}  // namespace lumora
