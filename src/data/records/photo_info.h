#pragma once

#include <string>

#include "data/records/image_info.h"

namespace lumora {

// A picture the player made from a photo.
struct PhotoInfo {
  static void Describe(auto& stored) {
    stored.Named("PhotoInfo");
    stored("Id", &PhotoInfo::Id);
    stored("Source", &PhotoInfo::Source);
  }

  // The record that the colouring and the saved works know it by.
  ImageInfo Picture() const;

  std::string Id;
  PhotoSource Source = PhotoSource::Unknown;
};

}  // namespace lumora
