#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/image/image.h"

namespace lumora {

struct CameraDevice {
  std::string name;
  bool isFrontFacing = false;
};

// A camera that runs for as long as this lives.
class CameraStream {
 public:
  virtual ~CameraStream() = default;

  // Never blocks. Tells whether Frame is a new one.
  virtual bool Poll() = 0;
  // Without pixels until the first one has come.
  virtual const Image& Frame() const = 0;
  // The camera was unplugged, as the last Poll found.
  virtual bool IsLost() const { return false; }
  // The degrees by which a frame must be turned clockwise to stand upright.
  virtual int RotationAngle() const { return 0; }
};

// The device's cameras.
class Cameras {
 public:
  virtual ~Cameras() = default;

  virtual bool HasPermission() { return true; }
  // A desktop has nobody to ask, and answers at once.
  virtual void RequestPermission(const Callback<bool>& answer) { answer(HasPermission()); }

  virtual std::vector<CameraDevice> Devices() = 0;
  // Throws a std::runtime_error when that camera does not start.
  virtual std::unique_ptr<CameraStream> Play(const std::string& name) = 0;
};

// Provides the run's Cameras: a still one for an image file, else that V4L2 device, else all.
void ProvideCameras(const std::string& device_or_image);

}  // namespace lumora
