/*
 * Chooses the source of camera pictures for the run by whether the argument names a regular file.
 * A device node or an empty text does not, and goes on to V4L2.
 */
#include "platform/camera/cameras.h"

#include <filesystem>

#include "engine/core/log.h"
#include "platform/camera/still_cameras.h"
#include "platform/camera/v4l2_cameras.h"
#include "platform/photo_files.h"
#include "platform/service.h"

namespace lumora {

void ProvideCameras(const std::string& device_or_image) {
  // With an error code the check answers false for a missing path instead of throwing.
  std::error_code ignored;
  if (!std::filesystem::is_regular_file(device_or_image, ignored)) {
    Provide<Cameras, V4l2Cameras>(device_or_image);
    return;
  }
  StillCameras& cameras = Provide<Cameras, StillCameras>();
  if (std::optional<Image> image = PhotoFiles::Read(device_or_image)) {
    // The path doubles as the name by which Play finds the camera.
    cameras.Add({.device = {device_or_image}, .image = std::move(*image)});
  } else {
    Log::Error("The camera image {} is not a readable PNG or JPEG file", device_or_image);
  }
}

}  // namespace lumora
