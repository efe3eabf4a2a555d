/*
 * Turns rules about the running game into exceptions that say what broke. DrawFrame compares the
 * mended window with a whole redraw and only notes a difference, which a later Check throws. Check
 * follows the open picture through session_: its count of coloured cells may not fall while it is
 * open, and once its palette is gone, the count is held against the saved works. SetDiskSound and
 * SetDiskFull decide whether that comparison happens at once, is dropped, or is put off until
 * CheckKept.
 */
#include "soak/watchdog.h"

#include <fmt/ranges.h>

#include "app/game_manager.h"
#include "app/scene_names.h"
#include "coloring2d/palette/colors_panel.h"
#include "data/preferences/game_data.h"
#include "engine/core/clock.h"
#include "engine/renderer.h"
#include "platform/file_system.h"
#include "platform/preferences.h"
#include "platform/service.h"
#include "screens/menu/main_menu.h"
#include "soak/progress.h"

namespace lumora {
namespace {

template <class... Args>
void Require(bool holds, fmt::format_string<Args...> otherwise, Args&&... args) {
  if (!holds) throw std::runtime_error(fmt::format(otherwise, std::forward<Args>(args)...));
}

void CheckBalances() {
  using namespace GameData;
  const std::vector<int> balances = {
      Gem,       MagicCount, FillCount, BoosterFindCount, BoosterAutoPaint, BoosterAutoPaintPercent,
      FreePhotos};
  Require(std::ranges::min(balances) >= 0, "a balance is negative: {}", balances);
}

// A whole redraw and two read-backs cost several mended frames.
constexpr int kFramesBetweenComparisons = 20;

// Where two images of the window differ, in window pixels from the top left.
std::string Differences(const Image& shown, const Image& whole) {
  if (shown.width != whole.width || shown.height != whole.height) return "its size";
  int count = 0;
  // Starting beyond both ends lets the first differing pixel set both corners.
  IVec2 min(INT_MAX), max(-1);
  for (int y = 0; y < shown.height; ++y) {
    for (int x = 0; x < shown.width; ++x) {
      if (shown.At(x, y) == whole.At(x, y)) continue;
      ++count;
      // Image rows run from the bottom: in a window 600 high, y = 0 is row 599 from the top.
      const IVec2 at(x, shown.height - 1 - y);
      min = glm::min(min, at), max = glm::max(max, at);
    }
  }
  if (count == 0) return "";
  return fmt::format("{} pixels between ({}, {}) and ({}, {})", count, min.x, min.y, max.x, max.y);
}

// The work that was just left is among the last saved, but the next one may be there too.
int MostColouredLately(const std::string& picture, size_t lately = 3) {
  std::vector<std::string> ids = GameManager::Instance().SavedWorksList().GetSaves();
  // Taking the smaller size keeps resize from padding a short list with empty ids.
  ids.resize(std::min(ids.size(), lately));
  int most = 0;
  for (const std::string& id : ids) {
    const auto work = SavedWorksList::LoadById(id);
    if (work && work->ImageInfo.Id == picture) most = std::max(most, ColouredCells(*work));
  }
  return most;
}

}  // namespace

void Watchdog::Check() {
  Require(FailureCount() == failures_, "an exception was caught; it is printed above");
  Require(misdrawn_.empty(), "{}", misdrawn_);
  CheckBalances();
  if (World::Get().SceneName() == kLaunchScene) return;
  // This must come before CheckOpenPicture, which would otherwise hold a new picture to the cell
  // count of the one just left.
  if (!session_.palette) CheckLeftPicture();
  CheckOpenPicture();
}

void Watchdog::DrawFrame() {
  Renderer::DrawIfChanged();
  if (++frames_drawn_ % kFramesBetweenComparisons != 0 || !misdrawn_.empty()) return;
  // Inside the frame, before its end can change what it shows. Drawn whole, the window then holds
  // the frame that the next one mends from, as a right mending would have left it.
  const Image shown = Renderer::ShownWindow();
  // The window was read before this capture redraws it; read afterwards, it would be compared with
  // itself.
  const std::string differences = Differences(shown, Renderer::CaptureWindow());
  if (!differences.empty()) {
    misdrawn_ = fmt::format("at frame {} the mended window differs from the whole frame in {}",
                            Time::Frame(), differences);
  }
}

void Watchdog::SetDiskSound(bool sound) {
  // Only a call that finds the disk sound and leaves it so keeps the session. Cells coloured in a
  // session with failing saves are not demanded after it.
  if (!sound || !is_disk_sound_) session_ = {};
  is_disk_sound_ = sound;
}

// Either call empties the map, so CheckKept has to run before SetDiskFull(false) for the pictures
// left to be compared.
void Watchdog::SetDiskFull(bool full) {
  is_disk_full_ = full;
  left_on_full_disk_.clear();
}

void Watchdog::CheckKept() const {
  std::map<std::string, int> in_play = left_on_full_disk_;
  if (session_.palette) in_play[session_.picture] = session_.coloured;
  for (const auto& [picture, coloured] : in_play) {
    // SIZE_MAX searches the whole list, since many works may have been saved since.
    const int saved = MostColouredLately(picture, SIZE_MAX);
    Require(saved >= coloured, "{} has {} cells in play but {} saved once the disk had room",
            picture, coloured, saved);
  }
  // A second reader of the same file sees what was written, not what the game holds in memory.
  SqlitePreferences stored(Service<Folders>().persistent + "/preferences.db");
  for (const char* key : {"amount_gem", "Magics", "Fills", "BoosterFind", "AutoPaint",
                          "AutoPaintPercent", "unlocked_images", "step_event_map_1"}) {
    Require(Service<Preferences>().Get(key) == stored.Get(key),
            "{} in play is not what is stored once the disk had room", key);
  }
}

void Watchdog::CheckLeftPicture() {
  // The exchange leaves a count of 0, so the next picture starts with nothing to live up to.
  const Session left = std::exchange(session_, {});
  if (is_disk_full_ && left.coloured > 0) {
    left_on_full_disk_[left.picture] = std::max(left_on_full_disk_[left.picture], left.coloured);
  }
  if (left.coloured == 0 || !is_disk_sound_ || is_disk_full_) return;
  const int saved = MostColouredLately(left.picture);
  Require(saved >= left.coloured, "{} was left with {} cells coloured and saved with {}",
          left.picture, left.coloured, saved);
}

void Watchdog::CheckOpenPicture() {
  const std::optional<Recount> count = RecountOpenPicture();
  if (!count) return;
  ColorsPanel& palette = ColorsPanel::Instance();
  Require(palette.CellsLeft() == count->open, "{} cells are said to be left, and {} are",
          *palette.CellsLeft(), count->open);
  Require(count->coloured >= session_.coloured, "coloured cells are open again");
  if (!session_.palette) session_ = {palette, MainMenu::ImageId()};
  session_.coloured = count->coloured;
}

}  // namespace lumora
