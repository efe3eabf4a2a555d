#pragma once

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
EnumNames NamesOf(CateAsset);
EnumNames NamesOf(DailySource);
EnumNames NamesOf(PhotoSource);

}  // namespace lumora
