/*
 * Builds the photo's record with its origin's lower-case name as Source.
 */
#include "data/records/photo_info.h"

#include "engine/core/letter_case.h"

namespace lumora {

ImageInfo PhotoInfo::Picture() const {
  return ImageInfo(Id, ToLower(ToString(Source)), TypeImage::Photo);
}

}  // namespace lumora
