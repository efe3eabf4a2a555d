#pragma once

#include "app/singleton.h"
#include "engine/core/event.h"
#include "engine/render/texture.h"

namespace lumora {

// Lets the player pick one image from the device's gallery, and loads it.
class PickerController : public Singleton<PickerController> {
 public:
  void Initilized();
  void OpenGallery();
  void UnSubscribe() {
    localImageComplete = nullptr;
    localImageFailed = nullptr;
  }

  Event<bool> InitComplete;
  // Hears nothing of a pick that is cancelled or does not load.
  Callback<TexturePtr> localImageComplete;
  // The picked file could not be read as an image.
  Callback<> localImageFailed;
  bool isInited = false;

 private:
  void OnPicked(const std::string& path);
  Routine LoadImage(std::string path);

  RoutineHandle loading_;
};

}  // namespace lumora
