#pragma once

#include "data/records/list_configs.h"

namespace lumora {

// The library's chips in their order, with the picture server's id of each category.
inline ListCategoriesConfig Categories() {
  using enum CateAsset;
  return {{
      {Popular, "Popular", "1"},
      {Yummy, "Yummy", "2"},
      {Animal, "Animals", "3"},
      {Landscape, "Landscapes", "4"},
      {People, "People", "5"},
      {Meme, "Memes", "6"},
      {Holidays, "Holidays", "7"},
      {Hard, "Hard", "8"},
      {Magic, "Magic", "9"},
      {Places, "Places", "10"},
      {HomeGarden, "Home & Garden", "11"},
      {Hobbies, "Hobbies", "12"},
      {ForChild, "For kids", "13"},
      {VantrelGames, "Games", "14"},
  }};
}

// The months that the daily tab can show.
inline ListDailySourceConfig DailySources() {
  ListDailySourceConfig config;
  for (int month = 0; month < int(DailySource::None); ++month) {
    config.dailySourceImages.push_back({DailySource(month)});
  }
  return config;
}

}  // namespace lumora
