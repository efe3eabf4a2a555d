#pragma once

#include "engine/image/image.h"

namespace lumora {

// A colour as the eye orders it: CIELAB under daylight (D65).
struct Lab {
  double l = 0, a = 0, b = 0;
};

Lab ToLab(Color32 srgb);

// How different two colours look: CIEDE2000, as Sharma, Wu and Dalal set it out (2005). About 1 is
// the least difference that an eye notices side by side.
double Ciede2000(const Lab& first, const Lab& second);

// Gives each colour that lies closer than `least_difference` to a more common one that colour, so
// that no two colours left are closer. Alpha stays as it is.
Image MergeCloseColors(Image image, double least_difference);

}  // namespace lumora
