/*
 * Turns the picture server's JSON replies into catalogue and daily records. Each reply is parsed,
 * its list is found under nested keys, and ToList converts the records one by one. Fields are read
 * as text through At and TextAt, so a missing or oddly typed one becomes an empty string, and each
 * converter decides whether it can do without it.
 */
#include "data/server/server_replies.h"

#include <nlohmann/json.hpp>
#include <regex>

#include "engine/core/date_time.h"
#include "engine/core/log.h"
#include "platform/bounded_json.h"

namespace lumora {
namespace {

using Json = nlohmann::json;
using Keys = std::initializer_list<const char*>;

Json Parse(std::string_view text) { return ParseBoundedJson(text); }

// The value under these nested keys, or null.
const Json& At(const Json& root, Keys keys) {
  // Static, because a reference to it is returned.
  static const Json kMissing;
  const Json* value = &root;
  for (const char* key : keys) {
    // On anything but an object, find gives end(), so a path through a number, an array or null
    // counts as missing and does not throw.
    const auto found = value->find(key);
    if (found == value->end()) return kMissing;
    value = &*found;
  }
  return *value;
}

// Numbers are turned into text, so an id sent as 7 or as "7" reads the same. Other types give an
// empty string.
std::string TextAt(const Json& root, Keys keys) {
  const Json& value = At(root, keys);
  if (value.is_string()) return value.get<std::string>();
  return value.is_number() ? value.dump() : "";
}

std::string UrlOf(const Json& record) { return TextAt(record, {"path", "url", "full"}); }

CateAsset CategoryOf(const std::string& id, const ListCategoriesConfig& categories) {
  for (const Category& category : categories.Categories) {
    if (category.id == id) return category.cateAsset;
  }
  // An id that no category has does not cost the picture its place in the list.
  return CateAsset::None;
}

// The day as written, year first or month/day/year, whatever time and zone follow it. The year has
// four digits, and no number runs on into another digit.
std::optional<DateTime> ParseDay(const std::string& text) {
  static const std::regex kYearFirst(R"(^(\d{4})[-/](\d{1,2})[-/](\d{1,2})(?!\d))");
  static const std::regex kMonthFirst(R"(^(\d{1,2})/(\d{1,2})/(\d{4})(?!\d))");
  std::smatch parts;
  int year, month, day;
  // "2026-3-5" and "3/5/2026 10:00" both give 2026-03-05. The patterns allow four digits at most,
  // so stoi cannot overflow.
  if (std::regex_search(text, parts, kYearFirst)) {
    year = std::stoi(parts[1]), month = std::stoi(parts[2]), day = std::stoi(parts[3]);
  } else if (std::regex_search(text, parts, kMonthFirst)) {
    month = std::stoi(parts[1]), day = std::stoi(parts[2]), year = std::stoi(parts[3]);
  } else {
    return std::nullopt;
  }
  // The patterns check digits only, so month 13 gets this far; the padded text leaves the calendar
  // to ParseIso.
  return DateTime::ParseIso(fmt::format("{:04}-{:02}-{:02}", year, month, day));
}

std::optional<ImageInfo> ToImageInfo(const Json& record, const ListCategoriesConfig& categories) {
  // The server's name serves as both Id and Name, and a record without one is dropped because
  // pictures are compared by Id.
  ImageInfo picture(TextAt(record, {"name"}));
  if (picture.Id.empty()) return std::nullopt;
  picture.Name = picture.Id;
  picture.Url = UrlOf(record);
  // Only an explicit 0 makes a picture free; a missing field makes it premium.
  picture.AccessStatus =
      TextAt(record, {"is_premium"}) == "0" ? AccessStatus::Free : AccessStatus::Premium;
  picture.CateAsset = CategoryOf(TextAt(record, {"category_id"}), categories);
  return picture;
}

std::optional<DailyImageInfo> ToDailyImageInfo(const Json& record) {
  const std::string name = TextAt(record, {"name"});
  const std::string date = TextAt(record, {"date"});
  const std::optional<DateTime> day = ParseDay(date);
  if (!day) Log::Warning("The daily picture {} has a date that does not read: \"{}\"", name, date);
  if (name.empty() || !day) return std::nullopt;
  return DailyImageInfo{.Id = name,
                        .Name = name,
                        .URL = UrlOf(record),
                        .DailySource = ToString(DailySource(day->Month() - 1)),
                        .DayActive = std::to_string(day->Day())};
}

// A value that is not an array, a missing one included, fails the whole reply. One bad record is
// only logged and skipped, so the rest still arrive, and an empty array gives an empty list.
template <class List, class Convert>
std::optional<List> ToList(const Json& records, std::string_view list_name, Convert convert) {
  if (!records.is_array()) {
    Log::Error("The server's {} is not the expected JSON", list_name);
    return std::nullopt;
  }
  List list;
  for (size_t i = 0; i < records.size(); ++i) {
    if (auto picture = convert(records[i])) {
      list.Add(std::move(*picture));
    } else {
      Log::Warning("Skipped record {} of the server's {}: it is incomplete", i, list_name);
    }
  }
  return list;
}

}  // namespace

std::optional<ImagesInfo> ParseCatalogueReply(std::string_view json,
                                              const ListCategoriesConfig& categories) {
  const Json reply = Parse(json);
  // The catalogue lies two levels deep, the daily list one. At returns a reference into reply,
  // which must live until the list is built.
  return ToList<ImagesInfo>(At(reply, {"data", "data"}), "catalogue",
                            [&](const Json& record) { return ToImageInfo(record, categories); });
}

std::optional<DailyImagesInfo> ParseDailyReply(std::string_view json) {
  const Json reply = Parse(json);
  return ToList<DailyImagesInfo>(At(reply, {"data"}), "daily list", ToDailyImageInfo);
}

}  // namespace lumora
