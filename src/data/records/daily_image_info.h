#pragma once

#include <string>
#include <vector>

#include "data/records/image_info.h"

namespace lumora {

// The picture of one day. Two records with one Id are the same picture.
struct DailyImageInfo {
  std::string ToString() const {
    return "[DailyImageInfo: Id=" + Id + ", Name=" + Name + ", URL=" + URL +
           ", DailySource=" + DailySource + ", DayActive=" + DayActive;
  }
  bool operator==(const DailyImageInfo& other) const { return Id == other.Id; }

  // The record that the colouring and the saved works know it by.
  ImageInfo Picture() const;

  static void Describe(auto& stored) {
    stored.Named("DailyImageInfo");
    stored("Id", &DailyImageInfo::Id);
    stored("Name", &DailyImageInfo::Name);
    stored("URL", &DailyImageInfo::URL);
    stored("DailySource", &DailyImageInfo::DailySource);
    stored("DayActive", &DailyImageInfo::DayActive);
  }

  std::string Id;
  std::string Name;
  std::string URL;
  std::string DailySource;  // "January" to "December"
  std::string DayActive;    // "1" to "31"
};

struct DailyImagesInfo {
  int Count() const { return int(Images.size()); }
  void Add(DailyImageInfo record) { Images.push_back(std::move(record)); }

  std::vector<DailyImageInfo> Images;
};

}  // namespace lumora
