/*
 * Runs the game in a Driver for a test and waits on what the player would see. Launch closes a
 * running game and builds a new one from options_, so options have to be set before it; the data
 * folder stays, which is how a test restarts on its saves. The waits for controls, popups, scenes
 * and tiles share Await, whose exception ends the test with a description of what was there
 * instead.
 */
#include "support/game_test.h"

#include <fmt/ranges.h>

#include <fstream>

#include "engine/image/codecs.h"
#include "engine/renderer.h"
#include "engine/scene/world.h"
#include "platform/local/local_ad_views.h"
#include "screens/tiles/picture_tile.h"

namespace lumora {

GameTest::GameTest() {
  options_.data_dir = data_.path();
  options_.gallery_dir = gallery_.path();
  options_.now = DateTime::From(2026, 3, 15, 12);
  options_.seed = 1;
}

GameTest::~GameTest() {
  // Closed before counting, so that failures during the shutdown count too.
  Quit();
  EXPECT_EQ(FailureCount(), failures_before_) << "an exception was caught; it is printed above";
}

void GameTest::Launch(Player player, const std::function<void()>& before_launch) {
  Quit();
  driver_.emplace(
      options_,
      [&] {
        // The settled state goes in first, so that `before_launch` has the last word on a
        // preference both set.
        if (player == Player::Settled) SettlePlayer();
        if (before_launch) before_launch();
      },
      window_);
}

void GameTest::Start(Player player, const std::function<void()>& before_launch) {
  Launch(player, before_launch);
  AwaitScene("Home");
  AwaitControl("LibraryButtonClick");
  game().Wait(0.6f);
}

void GameTest::PickPhotoFromGallery() {
  Image flag(40, 20, {200, 0, 0, 255});
  // Columns 20 to 39 turn blue, columns 0 to 19 stay red.
  for (int y = 0; y < 20; ++y) std::fill_n(&flag.At(20, y), 20, Color32{0, 0, 200, 255});
  WriteText(gallery_ / "flag.png", std::string(AsText(EncodePng(flag))));
  Press("CreateButtonClick");
  Press("StartCreating");
  Press("GalleryButtonClicked");
  Press("file:flag.png");
}

void GameTest::Press(const std::string& control) {
  // One that is in a list may only appear when the tap scrolls to it.
  game().WaitUntil([&] { return game().Look().HasControl(control); }, 2);
  game().Tap(control);
  game().Wait(0.5f);
}

void GameTest::AwaitControl(const std::string& name) {
  Await(name, [&] { return game().Look().HasControl(name); });
}

std::vector<std::string> GameTest::ControlsInView(std::string_view prefix) {
  std::vector<std::string> names;
  for (const Control& control : game().Look().controls) {
    if (control.name.starts_with(prefix)) names.push_back(control.name);
  }
  return names;
}

std::vector<std::string> GameTest::IdsInView(std::string_view kind) {
  const std::string prefix = std::string(kind) + ":";
  std::vector<std::string> ids = ControlsInView(prefix);
  for (std::string& id : ids) id.erase(0, prefix.size());
  return ids;
}

PictureTile& GameTest::Tile(const std::string& control) {
  // at(0) throws when no button has that name, so the control has to be awaited first, as
  // AwaitLoaded does.
  return *ButtonsNamed(control).at(0)->node().Get<PictureTile>();
}

void GameTest::AwaitLoaded(const std::string& control) {
  AwaitControl(control);
  Await(control + " loaded", [&] { return Tile(control).Loaded(); });
}

void GameTest::AwaitPopup(const std::string& name) {
  Await(name, [&] { return game().Look().HasPopup(name); });
}

void GameTest::AwaitScene(const std::string& name) {
  Await(name, [&] { return World::Get().SceneName() == name; });
}

void GameTest::WatchRewardedAd() {
  AwaitControl("CloseAd");
  // The extra 0.1 s carries the wait past the moment the reward falls due.
  game().Wait(AdCard::kRewardSeconds + 0.1f);
  game().Tap("CloseAd");
  game().Frame();
}

bool GameTest::MendsAsAWholeRedraw(const std::function<void()>& change) {
  // The whole frame gives the mending a complete picture to start from.
  game().DrawFrame();
  change();
  for (int frame = 0; frame < 30; ++frame) game().DrawChangedFrame();
  return Renderer::ShownWindow().pixels == Renderer::CaptureWindow().pixels;
}

std::vector<std::string> GameTest::SentEvents(const std::string& name) const {
  const std::string head = fmt::format(R"({{"event":"{}","params":)", name);
  std::vector<std::string> found;
  std::ifstream file(data_ / "analytics.jsonl");
  for (std::string line; std::getline(file, line);) {
    // Cuts the head and the closing brace: {"event":"x","params":{"a":1}} with the name "x" leaves
    // {"a":1}. This holds only while params is the last field of the line.
    if (line.starts_with(head)) found.emplace_back(line.begin() + head.size(), line.end() - 1);
  }
  return found;
}

void GameTest::Await(const std::string& what, const std::function<bool()>& done) {
  if (game().WaitUntil(done)) return;
  const Sight sight = game().Look();
  throw std::runtime_error(fmt::format("{} never came; scene {} shows {} with {}", what,
                                       sight.scene, sight.popups, sight.texts));
}

}  // namespace lumora
