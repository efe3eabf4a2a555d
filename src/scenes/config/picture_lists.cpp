/*
 * Builds the category and daily source lists afresh at each call, the first from a fixed table and
 * the second by counting through an enum.
 */
#include "scenes/config/picture_lists.h"

namespace lumora {

ListCategoriesConfig CategoriesConfig() {
  // The ids are written out by hand and run from "1" to "14" in the order of the entries, so a new
  // category needs its own id.
  return {{
      {CateAsset::Popular, "Popular", "1"},
      {CateAsset::Yummy, "Yummy", "2"},
      {CateAsset::Animal, "Animals", "3"},
      {CateAsset::Landscape, "Landscape", "4"},
      {CateAsset::People, "People", "5"},
      {CateAsset::Meme, "Meme", "6"},
      {CateAsset::Holidays, "Holidays", "7"},
      {CateAsset::Hard, "Hard", "8"},
      {CateAsset::Magic, "Magic", "9"},
      {CateAsset::Places, "Places", "10"},
      {CateAsset::HomeGarden, "Home & Garden", "11"},
      {CateAsset::Hobbies, "Hobbies", "12"},
      {CateAsset::ForChild, "For Kids", "13"},
      {CateAsset::VantrelGames, "Games", "14"},
  }};
}

ListDailySourceConfig DailySourceConfig() {
  ListDailySourceConfig config;
  // Relies on the months being numbered from 0 without gaps and on None following the last; None
  // itself is left out.
  for (int month = 0; month < int(DailySource::None); ++month) {
    config.dailySourceImages.push_back({DailySource(month)});
  }
  return config;
}

}  // namespace lumora
