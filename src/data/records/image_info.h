#pragma once

#include <string>
#include <vector>

#include "data/records/picture_enums.h"

namespace lumora {

// One picture, wherever it travels. Two records with one Id are the same picture.
struct ImageInfo {
  ImageInfo() = default;
  explicit ImageInfo(std::string id, std::string source = {},
                     lumora::TypeImage type = lumora::TypeImage::Image)
      : Id(std::move(id)), Source(std::move(source)), TypeImage(type) {}

  bool CustomAccessStatus() const { return AccessStatus != lumora::AccessStatus::Free; }
  std::string ToString() const;
  bool operator==(const ImageInfo& other) const { return Id == other.Id; }

  static void Describe(auto& stored) {
    stored.Named("ImageInfo");
    stored("Name", &ImageInfo::Name);
    stored("Id", &ImageInfo::Id);
    stored("AccessStatus", &ImageInfo::AccessStatus);
    stored("Url", &ImageInfo::Url);
    stored("Is3D", &ImageInfo::Is3D);
    stored("Source", &ImageInfo::Source);
    stored("CateAsset", &ImageInfo::CateAsset);
    stored("TypeImage", &ImageInfo::TypeImage);
    stored("IsGlitter", &ImageInfo::IsGlitter);
    stored.Derived("CustomAccessStatus", &ImageInfo::CustomAccessStatus);
  }

  std::string Name;
  std::string Id;
  lumora::AccessStatus AccessStatus = lumora::AccessStatus::Free;
  // A catalogue picture's address on the server, or its path inside the packed data.
  std::string Url;
  bool Is3D = false;
  // A label of its origin, for analytics.
  std::string Source;
  lumora::CateAsset CateAsset = lumora::CateAsset::Popular;
  lumora::TypeImage TypeImage = lumora::TypeImage::Image;
  lumora::IsGlitter IsGlitter = lumora::IsGlitter::NoGlitter;
};

// The catalogue.
struct ImagesInfo {
  int Count() const { return int(Images.size()); }
  void Add(ImageInfo record) { Images.push_back(std::move(record)); }

  static void Describe(auto& stored) {
    stored.Named("ImagesInfo");
    stored("Version", &ImagesInfo::Version);
    stored.Derived("Count", &ImagesInfo::Count);
    stored("Images", &ImagesInfo::Images);
  }

  int Version = -1;
  std::vector<ImageInfo> Images;
};

}  // namespace lumora
