#pragma once

#include <iterator>

#include "engine/core/enum_names.h"

// Files hold these by number or by name, so neither may change. ToString gives a value's name.
namespace lumora {

// Where a picture comes from, and so where its texture is looked up.
enum class TypeImage { Image, Daily, Photo, MapEvent };

enum class AccessStatus { Free, Premium };

enum class IsGlitter { NoGlitter, Glitter };

enum class CateAsset {
  None,
  Popular,
  Yummy,
  Animal,
  Landscape,
  People,
  Meme,
  Holidays,
  Hard,
  Magic,
  Places,
  HomeGarden,
  Hobbies,
  ForChild,
  VantrelGames
};

// Also the words of the catalogue's recipe, and what the library's chips are made for.
inline constexpr std::string_view kCateAssetNames[] = {
    "None", "Popular", "Yummy",  "Animal",     "Landscape", "People",   "Meme",        "Holidays",
    "Hard", "Magic",   "Places", "HomeGarden", "Hobbies",   "ForChild", "VantrelGames"};
static_assert(std::size(kCateAssetNames) == size_t(CateAsset::VantrelGames) + 1,
              "each CateAsset needs one name");

// The month of a daily picture.
enum class DailySource {
  January,
  February,
  March,
  April,
  May,
  June,
  July,
  August,
  September,
  October,
  November,
  December,
  None
};

enum class PhotoSource { Unknown, Album, Camera, Selfie };

EnumNames NamesOf(TypeImage);
EnumNames NamesOf(AccessStatus);
EnumNames NamesOf(IsGlitter);
inline EnumNames NamesOf(CateAsset) { return {"CateAsset", kCateAssetNames}; }
EnumNames NamesOf(DailySource);
EnumNames NamesOf(PhotoSource);

}  // namespace lumora
