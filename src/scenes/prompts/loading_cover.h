#pragma once

#include "screens/prompts/popup_loading_image.h"

namespace lumora {

// On a canvas of its own, over the scene's screens and popups. It is active from the start.
PopupLoadingImage& BuildLoadingCover(Node& scene);

}  // namespace lumora
