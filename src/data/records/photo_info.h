#pragma once

#include <string>

#include "data/records/picture_enums.h"

namespace lumora {

// A picture the player made from a photo.
struct PhotoInfo {
  static void Describe(auto& stored) {
    stored.Named("PhotoInfo");
    stored("Id", &PhotoInfo::Id);
    stored("Source", &PhotoInfo::Source);
  }

  std::string Id;
  PhotoSource Source = PhotoSource::Unknown;
};

}  // namespace lumora
