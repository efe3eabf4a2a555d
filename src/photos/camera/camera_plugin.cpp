/*
 * Drives a camera and passes on its picture. Initilized gets the permission, at once or through
 * OnPermission, and leads to Init, which starts a device; from then on FixedUpdate puts new frames
 * into one texture and raises OnUpdateTexture. ChangeCamera and a lost camera both go back through
 * Init, and TakeSnapshot ends the preview with an upright picture.
 */
#include "photos/camera/camera_plugin.h"

#include "app/services/debug_logger.h"
#include "photos/camera/game_helper.h"
#include "platform/service.h"

namespace lumora {
namespace {

// An orient of -90 gives one clockwise turn, 180 two counter-clockwise ones; anything short of a
// full quarter is dropped by the division.
Image TurnedUpright(Image image, int orient) {
  for (int turns = std::abs(orient) / 90; turns > 0; --turns) {
    image = GameHelper::Rotate(image, /*clockwise=*/orient < 0);
  }
  return image;
}

}  // namespace

void CameraPlugin::Initilized() {
  Log::Info("Chạy vào hàm");
  Cameras& cameras = Service<Cameras>();
  if (!cameras.HasPermission()) {
    cameras.RequestPermission({this, &CameraPlugin::OnPermission});
    return;
  }
  Log::Info("[CameraPlugin] RequestPermission Pass");
  Init();
}

void CameraPlugin::Init() {
  Stop();
  isAvailableCam = true;
  if (!StartDevice()) {
    OnUnavailable();
    return;
  }
  DebugLogger::Log("[CameraPlugin] Init Camera");
  InitComplete(true);
}

std::optional<Image> CameraPlugin::TakeSnapshot() {
  if (!texture) return std::nullopt;
  // Taken before Stop, which lets go of the texture.
  Image snapshot = TurnedUpright(texture->image(), orient);
  Stop();
  return snapshot;
}

void CameraPlugin::ChangeCamera() {
  if (devices.empty()) return;
  // Counts within the list of the last start: with two cameras 1 goes to 0, and with one the same
  // camera starts again.
  indexCam = (indexCam + 1) % devices.size();
  Init();
}

void CameraPlugin::Stop() {
  isAvailableCam = false;
  webcamTexture = nullptr;
  texture = nullptr;
}

void CameraPlugin::FixedUpdate() {
  if (!isAvailableCam) return;
  if (!webcamTexture) {
    Log::Error("[CameraPlugin] webcamTexture is null");
    return;
  }
  if (webcamTexture->Poll()) {
    if (!texture) texture = Texture::Make({});
    texture->SetImage(CentreSquare(webcamTexture->Frame()));
  }
  // Goes on with another camera, or says that there is none.
  if (webcamTexture->IsLost()) return Init();
  if (!texture) return;
  orient = -webcamTexture->RotationAngle();
  OnUpdateTexture(texture, orient);
}

void CameraPlugin::OnPermission(bool granted) {
  if (granted) {
    DebugLogger::Log("[CameraPlugin] RequestPermission complete");
    Init();
  } else {
    DebugLogger::LogError("[CameraPlugin] RequestPermission Error");
    InitComplete(false);
  }
}

bool CameraPlugin::StartDevice() {
  devices = Service<Cameras>().Devices();
  if (devices.empty()) {
    Log::Error("[CameraPlugin] devices == null || devices.Length == 0");
    return false;
  }
  // The camera last used may have been unplugged since.
  if (indexCam >= devices.size()) indexCam = 0;
  if (CurrentDevice().name.empty()) {
    Log::Error("[CameraPlugin] _deviceName == null");
    return false;
  }
  try {
    // Play reports failure by throwing; here that becomes false, which Init tells as
    // OnUnavailable.
    webcamTexture = Service<Cameras>().Play(CurrentDevice().name);
    return true;
  } catch (const std::runtime_error& error) {
    Log::Error("{}", error.what());
    Log::Error("[CameraPlugin] webcamTexture.Play");
    return false;
  }
}

}  // namespace lumora
