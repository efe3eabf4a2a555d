#pragma once

#include <string>
#include <vector>

#include "data/records/picture_enums.h"

namespace lumora {

struct Category {
  CateAsset cateAsset;
  std::string nameCate;  // The label of its chip in the library.
  std::string id;        // What the picture server calls it.
};

struct ListCategoriesConfig {
  std::vector<Category> Categories;
};

struct DailySourceImage {
  DailySource dailySource;
};

// Twelve rows in calendar order.
struct ListDailySourceConfig {
  std::vector<DailySourceImage> dailySourceImages;
};

}  // namespace lumora
