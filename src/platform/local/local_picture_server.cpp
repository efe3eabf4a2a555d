/*
 * Answers web requests from packed data, within the call to Send. A request for the daily list
 * gets JSON made on the spot from the titles and the clock; one for a picture gets its packed
 * file. The list and the answers build their addresses with the same helpers, so a listed picture
 * is found again.
 */
#include "platform/local/local_picture_server.h"

#include <fmt/core.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/clock.h"
#include "engine/core/letter_case.h"
#include "platform/build_settings.h"
#include "platform/file_system.h"
#include "platform/service.h"

namespace lumora {
namespace {

constexpr int kPicturesPerMonth = 31;
// One set of 31 for odd months and one for even: 5 March has index 4, and 5 April has 31 + 4 = 35,
// the file 36.png.
constexpr int kPictureCount = 2 * kPicturesPerMonth;

std::string UrlOf(const std::string& path) { return Service<BuildSettings>().ServerUrl(path); }

Bytes ReadPacked(const std::string& path) {
  return Service<FileSystem>().Read(Service<Folders>().packed + path);
}

std::string PathOfPicture(int index) { return fmt::format("/daily/{:02}.png", index + 1); }

// Odd and even months take turns, so a day keeps its picture when its month becomes the last one.
int PictureOf(DateTime day) { return (day.Month() - 1) % 2 * kPicturesPerMonth + day.Day() - 1; }

DateTime FirstOfMonth(DateTime day) { return DateTime::From(day.Year(), day.Month(), 1); }

std::vector<std::string> ReadTitles() {
  std::istringstream lines{std::string(AsText(ReadPacked("/daily/titles.txt")))};
  // Sized beforehand, so a short file leaves the last titles empty and an index from PictureOf
  // still stays in range.
  std::vector<std::string> titles(kPictureCount);
  for (std::string& title : titles) std::getline(lines, title);
  return titles;
}

// "Red Panda" becomes "red-panda".
std::string Slug(std::string title) {
  std::ranges::replace(title, ' ', '-');
  return ToLower(std::move(title));
}

Bytes DailyList() {
  const std::vector<std::string> titles = ReadTitles();
  const DateTime this_month = FirstOfMonth(WallClock::Local());
  // 31 days from a first always lead into the next month: 1 February gives 3 or 4 March, taken
  // back to 1 March.
  const DateTime end = FirstOfMonth(this_month.AddDays(kPicturesPerMonth));

  nlohmann::json records = nlohmann::json::array();
  // The day before the first lies in the month before, whatever its length.
  for (DateTime day = FirstOfMonth(this_month.AddDays(-1)); day < end; day = day.AddDays(1)) {
    nlohmann::json& record = records.emplace_back();
    // The name is the picture's id. With the date in it, a picture that comes round again is new.
    record["name"] = Slug(titles[PictureOf(day)]) + "-" + day.ToIsoDate();
    record["date"] = day.ToIsoDate();
    record["path"]["url"]["full"] = UrlOf(PathOfPicture(PictureOf(day)));
  }
  const std::string text = nlohmann::json{{"data", records}}.dump(
      -1, ' ', /*ensure_ascii=*/false, nlohmann::json::error_handler_t::replace);
  return Bytes(text.begin(), text.end());
}

std::optional<Bytes> Answer(const std::string& url) {
  if (url == UrlOf(BuildSettings::kDailyListPath)) return DailyList();
  for (int index = 0; index < kPictureCount; ++index) {
    if (url == UrlOf(PathOfPicture(index))) return ReadPacked(PathOfPicture(index));
  }
  return std::nullopt;
}

}  // namespace

void LocalPictureServer::Send(const std::string& url, const std::shared_ptr<WebRequest>& request) {
  // Set first, as it holds for both ways out: the answer is complete when Send returns.
  request->done = true;
  try {
    if (auto body = Answer(url)) {
      request->status = 200;
      request->body = std::move(*body);
      return;
    }
    request->error = "The built-in picture server has no " + url;
  } catch (const FileError& error) {
    // What it cannot read, it does not have.
    request->error = error.what();
  }
  request->status = 404;
}

}  // namespace lumora
