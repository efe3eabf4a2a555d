#pragma once

#include <algorithm>
#include <utility>

#include "data/records/list_configs.h"

namespace lumora {

// The library's chips in their order: a label for each category but None.
inline constexpr std::pair<CateAsset, const char*> kChips[] = {
    {CateAsset::Popular, "Popular"},
    {CateAsset::Yummy, "Yummy"},
    {CateAsset::Animal, "Animals"},
    {CateAsset::Landscape, "Landscapes"},
    {CateAsset::People, "People"},
    {CateAsset::Meme, "Memes"},
    {CateAsset::Holidays, "Holidays"},
    {CateAsset::Hard, "Hard"},
    {CateAsset::Magic, "Magic"},
    {CateAsset::Places, "Places"},
    {CateAsset::HomeGarden, "Home & Garden"},
    {CateAsset::Hobbies, "Hobbies"},
    {CateAsset::ForChild, "For kids"},
    {CateAsset::VantrelGames, "Games"},
};
constexpr bool EachCategoryHasOneChip() {
  for (size_t category = 1; category < std::size(kCateAssetNames); ++category) {
    if (std::ranges::count(kChips, CateAsset(category),
                           &std::pair<CateAsset, const char*>::first) != 1) {
      return false;
    }
  }
  return std::size(kChips) == std::size(kCateAssetNames) - 1;
}
static_assert(EachCategoryHasOneChip(), "each category but None needs one chip");

// The picture server's id of a category is its number.
inline ListCategoriesConfig Categories() {
  ListCategoriesConfig config;
  for (const auto& [category, label] : kChips) {
    config.Categories.push_back({category, label, std::to_string(int(category))});
  }
  return config;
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
