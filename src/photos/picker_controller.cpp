/*
 * Opens the system's gallery picker and loads the chosen file in a routine. The path goes from
 * OpenGallery through OnPicked to LoadImage, which ends in one of the two callbacks.
 */
#include "photos/picker_controller.h"

#include "engine/core/log.h"
#include "platform/gallery_picker.h"
#include "platform/photo_files.h"
#include "platform/service.h"

namespace lumora {
namespace {

constexpr std::string_view kFileScheme = "file://";

}  // namespace

void PickerController::Initilized() {
  isInited = true;
  InitComplete(true);
}

void PickerController::OpenGallery() {
  Log::Info("open gallery");
  Service<GalleryPicker>().PickImage("Select an image", {this, &PickerController::OnPicked});
}

void PickerController::OnPicked(const std::string& path) {
  // A pick without a path returns before the stop below, so an image that is already loading still
  // arrives.
  if (path.empty() || path == " ") return;
  // An earlier, slower image must not arrive in place of this one.
  loading_.Stop();
  loading_ = StartRoutine(LoadImage(path));
}

// Takes the path by value, because the routine still needs it after its wait, when the caller's
// string may be gone.
Routine PickerController::LoadImage(std::string path) {
  Log::Info("Loading image from gallery {}", path);
  if (path.starts_with(kFileScheme)) path.erase(0, kFileScheme.size());
  const PhotoFiles::ImageJob job = PhotoFiles::Load(path);
  co_await UntilDone(job);
  if (job->result) {
    localImageComplete(Texture::Make(std::move(*job->result)));
  } else {
    Log::Error("Failed to load texture url:{}{}", kFileScheme, path);
    localImageFailed();
  }
}

}  // namespace lumora
