#pragma once

#include "app/game_manager.h"
#include "screens/menu/main_menu.h"

// The steps that every screen takes to open a picture.
namespace lumora {

// There is a network, or the picture is on the device.
bool IsWithinReach(const ImageInfo& picture);

// The picture's last save; none when it has none or that cannot be read, so that it opens as new.
std::shared_ptr<ISavedWorkData> LastWorkOf(const std::string& image_id);

// What shows a catalogue picture on a tile. A model's saved work has a snapshot, so then the answer
// is a success without a texture; otherwise the model is fetched ahead of its opening.
void RequestPreview(const ImageInfo& picture, bool has_work, Callback<bool, TexturePtr> answer);

// The place among `pictures` of the one opened last, or else 0.
int PlaceOfLastOpened(const auto& pictures) {
  const auto found = std::ranges::find_if(
      pictures, [](const auto& each) { return each.Id == MainMenu::ImageId(); });
  return found != pictures.end() ? int(found - pictures.begin()) : 0;
}

// The record of a picture by its id, wherever the game keeps it: the catalogue or the player's own
// lists.
std::optional<ImageInfo> FindPicture(const std::string& image_id);

// Goes on with a work, and will return to `page`.
void ContinueWork(std::shared_ptr<ISavedWorkData> work, MainMenuPage page,
                  Callback<> on_failure = nullptr);

// Starts a catalogue picture as one picked in the library.
void OpenFromLibrary(const ImageInfo& picture, ImageOpenType open_type,
                     Callback<> on_failure = nullptr);

}  // namespace lumora
