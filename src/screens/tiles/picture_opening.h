#pragma once

#include "app/game_manager.h"

// The steps that every screen takes to open a picture.
namespace lumora {

// There is a network, or the picture is on the device.
bool IsWithinReach(const ImageInfo& picture);

// The picture's last save; none when it has none or that cannot be read, so that it opens as new.
std::shared_ptr<ISavedWorkData> LastWorkOf(const std::string& image_id);

// Goes on with a work, and will return to `page`.
void ContinueWork(std::shared_ptr<ISavedWorkData> work, MainMenuPage page,
                  Callback<> on_failure = nullptr);

// Starts a catalogue picture as one picked in the library.
void OpenFromLibrary(const ImageInfo& picture, ImageOpenType open_type,
                     Callback<> on_failure = nullptr);

}  // namespace lumora
