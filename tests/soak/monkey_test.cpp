#include "soak/monkey.h"

#include "engine/image/codecs.h"
#include "soak/soak_test.h"

namespace lumora {
namespace {

// The scenes and popups by their names, and the panels that have none by one of their controls.
const std::set<std::string> kEverywhere = {
    "Launch", "Home", "2D_GamePlay", "3D_GamePlay", "MapEvent", "mainMenu_libraryTab",
    "mainMenu_dailyTab", "mainMenu_worksTab", "mainMenu_Setting", "mainMenu_createTab",
    "createImagePopup", "file:", "popup_Shop", "daily_art", "gameScreen", "winPopup",
    "tutorialPopup", "ratePopup", "nointernetPopup", "adsBreakPopup", "showeventgamePopup",
    "claimeventPopup", "claimboosterPopup", "CloseAd", "CloseSheet", "NoThanks", "WatchAdsToUnLock",
    "ConfirmReset", "Dismiss",
    // Not a place, but a spell of the disk's.
    "a full disk"};

constexpr int kMostEventsToGetEverywhere = 10'000;

Image Gradient(int width, int height) {
  Image image(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      image.At(x, y) = {uint8_t(255 * x / width), uint8_t(255 * y / height), uint8_t(x ^ y), 255};
    }
  }
  return image;
}

class MonkeyTest : public GameTest {
 protected:
  MonkeyTest() {
    const std::pair<const char*, Bytes> files[] = {
        {"wide.jpg", EncodeJpeg(Gradient(320, 200), 80)},
        {"sliver.png", EncodePng(Gradient(1, 90))},
        {"clear.png", EncodePng(Image(20, 30))},
        {"white.png", EncodePng(Image(50, 50, kWhite.To32()))},
        {"damaged.png", {1, 2, 3}},
    };
    for (const auto& [name, content] : files) {
      WriteText(gallery_ / name, std::string(AsText(content)));
    }
    // A work that the index has lost is dated by its file, which must not seem to be the newest.
    options_.now = DateTime::From(2099, 12, 20);
    options_.camera = gallery_ / "wide.jpg";
  }
};

TEST_F(MonkeyTest, GetsEverywhereAndBreaksNothing) {
  const int seed = Knob("SEED", 1), events = Knob("EVENTS", 2000);
  const std::string repeat = fmt::format("LUMORA_SOAK_SEED={} LUMORA_SOAK_EVENTS={}", seed, events);
  // Said beforehand, since a sanitizer ends the process.
  std::cout << repeat << std::endl;

  Monkey monkey(options_, seed);
  const auto missed = [&] {
    std::vector<std::string> places;
    std::ranges::set_difference(kEverywhere, monkey.seen(), std::back_inserter(places));
    return places;
  };
  int event = 0;
  try {
    for (; event < events || (event < kMostEventsToGetEverywhere && !missed().empty()); ++event) {
      monkey.Act();
    }
  } catch (const std::exception& error) {
    FAIL() << "Event " << event << ": " << error.what() << "\n"
           << monkey.Diary() << "\nRepeat it with " << repeat;
  }
  EXPECT_THAT(missed(), testing::IsEmpty());
  fmt::print("Soak: played {} events\n", event);
}

}  // namespace
}  // namespace lumora
