/*
 * Builds the picture's record with the month in lower case as its Source.
 */
#include "data/records/daily_image_info.h"

#include "engine/core/letter_case.h"

namespace lumora {

ImageInfo DailyImageInfo::Picture() const {
  return ImageInfo(Id, ToLower(DailySource), TypeImage::Daily);
}

}  // namespace lumora
