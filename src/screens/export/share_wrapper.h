#pragma once

#include <string>

#include "engine/core/event.h"

// Takes a finished picture out of the game.
namespace lumora::ShareWrapper {

// Stores that file in the gallery album `title`, and tells `handler` whether it could.
void SaveIntoGallery(const std::string& imagePath, const std::string& title,
                     Callback<bool> handler);

// Offers the screen as it is now to the device's share sheet. Throws a FileError when the
// screenshot cannot be written.
void ShareScreen();

}  // namespace lumora::ShareWrapper
