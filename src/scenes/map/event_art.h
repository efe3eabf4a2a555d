#pragma once

#include "engine/render/texture.h"
#include "scenes/kit/ui.h"

// What the map, the event's popups and its page in the Library have in common.
namespace lumora {

inline constexpr char kEventTitle[] = "Summer Island";
inline constexpr int kEventSteps = 6;

// An image that the packer made for the event.
TexturePtr EventTexture(const std::string& name, Filter filter);
// Steps count from 1.
std::string EventPictureId(int step);
TexturePtr EventPicture(int step);

// A view of the island in its finest state, 5:3.
Ui EventPoster(Ui parent, float width);

}  // namespace lumora
