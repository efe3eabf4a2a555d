#pragma once

#include <optional>

#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "platform/camera/cameras.h"

namespace lumora {

// Runs one of the device's cameras: a live square preview, and an upright square snapshot.
class CameraPlugin : public Component {
 public:
  // Asks for the permission when need be, then starts the camera.
  void Initilized();
  void Init();
  // Stops the camera. Nothing while there is no picture to take.
  std::optional<Image> TakeSnapshot();
  void ChangeCamera();
  void Stop();

  const CameraDevice& CurrentDevice() const { return devices.at(indexCam); }
  // As found at the last start.
  int DeviceCount() const { return int(devices.size()); }

  // At each fixed step; the texture stands upright when turned counter-clockwise by the angle.
  Event<TexturePtr, int> OnUpdateTexture;
  // True when a camera has started, false when the permission is refused.
  Event<bool> InitComplete;
  // There is no camera, or it does not start.
  Event<> OnUnavailable;

 private:
  void FixedUpdate() override;
  void OnDestroy() override { Stop(); }

  void OnPermission(bool granted);
  bool StartDevice();

  std::unique_ptr<CameraStream> webcamTexture;
  // The preview; none until the running camera has given a frame.
  TexturePtr texture;
  bool isAvailableCam = false;
  std::vector<CameraDevice> devices;
  size_t indexCam = 0;
  int orient = 0;
};

}  // namespace lumora
