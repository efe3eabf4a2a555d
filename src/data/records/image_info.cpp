/*
 * Writes a picture's record as one line of text, leaving out Name and Source.
 */
#include "data/records/image_info.h"

#include <fmt/core.h>

namespace lumora {

std::string ImageInfo::ToString() const {
  // The member ToString hides the free functions, hence the qualified calls.
  return fmt::format(
      "[ImageInfo: Id={}, AccessStatus={}, Url={}, Is3D={}, CateAsset = {}], TypeImage = {}, "
      "IsGlitter = {}",
      Id, lumora::ToString(AccessStatus), Url, Is3D ? "True" : "False", lumora::ToString(CateAsset),
      lumora::ToString(TypeImage), lumora::ToString(IsGlitter));
}

}  // namespace lumora
