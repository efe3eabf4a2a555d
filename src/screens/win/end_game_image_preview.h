#pragma once

#include "screens/tiles/image_preview.h"

namespace lumora {

// A picture that the end-of-picture popup suggests. It looks and loads as in the library.
class EndGameImagePreview : public ImagePreview {};

}  // namespace lumora
