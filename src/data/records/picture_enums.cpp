/*
 * Gives the enums their names, with the overload picked by the type of an unnamed argument. Names
 * stand in the order of the enumerators, so a new value needs its name at the same position.
 */
#include "data/records/picture_enums.h"

namespace lumora {

EnumNames NamesOf(TypeImage) {
  static constexpr std::string_view kNames[] = {"Image", "Daily", "Photo", "MapEvent"};
  return {"TypeImage", kNames};
}

EnumNames NamesOf(AccessStatus) {
  static constexpr std::string_view kNames[] = {"Free", "Premium"};
  return {"AccessStatus", kNames};
}

EnumNames NamesOf(IsGlitter) {
  static constexpr std::string_view kNames[] = {"NoGlitter", "Glitter"};
  return {"IsGlitter", kNames};
}

// None comes after December, so a month number less one gives its name.
EnumNames NamesOf(DailySource) {
  static constexpr std::string_view kNames[] = {
      "January", "February",  "March",   "April",    "May",      "June", "July",
      "August",  "September", "October", "November", "December", "None"};
  return {"DailySource", kNames};
}

EnumNames NamesOf(PhotoSource) {
  static constexpr std::string_view kNames[] = {"Unknown", "Album", "Camera", "Selfie"};
  return {"PhotoSource", kNames};
}

}  // namespace lumora
