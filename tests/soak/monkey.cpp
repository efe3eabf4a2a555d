#include "soak/monkey.h"

#include <fmt/ranges.h>

#include <numeric>

#include "ads/popup_ads_break.h"
#include "app/scene_names.h"
#include "coloring2d/palette/colors_panel.h"
#include "data/preferences/game_data.h"
#include "drive/open_cells.h"
#include "engine/core/clock.h"
#include "engine/renderer.h"
#include "platform/network/network.h"
#include "platform/service.h"
#include "soak/faulty_file_system.h"
#include "support/painting.h"

namespace lumora {
namespace {

constexpr size_t kDiaryLength = 25;
constexpr int kEventPictures = 6;
constexpr int kFirstFinger = 0, kSecondFinger = 1, kRestingFinger = 2;
constexpr IVec2 kWindows[] = {{540, 960}, {576, 768}, {432, 960}, {800, 600}};
// The frames of one event in this many are drawn, as the game's window draws each of its own:
// they cost more than all the rest.
constexpr int kOneInDrawn = 10;
// A disk that fails does so for at most this many events, and then works again.
constexpr int kMostFailingEvents = 200;
// The same for a disk that is full.
constexpr int kMostFullEvents = 60;

// A way from the library to a place that chance alone seldom reaches. A step is a control, a kind
// of control, or one of the words that Take knows.
struct Errand {
  const char* goal;
  std::vector<std::string_view> steps;
};

const Errand kErrands[] = {
    {"claimboosterPopup",
     {"near the event's end", "chip:Event", "LoadMapEvent", "element:", "finish", "LoadMapEvent",
      "GiftUI"}},
    {"claimeventPopup",
     {"near the event's end", "chip:Event", "LoadMapEvent", "element:", "finish"}},
    {"adsBreakPopup", {"chip:All", "picture:rubber_duck", "dawdle"}},
    {"ConfirmReset", {"chip:All", "picture:strawberry", "finish", "ClickBtnReset"}},
    {"file:", {"CreateButtonClick", "StartCreating", "GalleryButtonClicked", "file:"}},
    {"WatchAdsToUnLock", {"chip:All", "picture:castle"}},
    {"Dismiss", {"MyWorkButtonClick", "DrawButtonClick"}},
    {"daily_art", {"DailyButtonClick", "OpenDailyArt"}},
};

// All tiles of a list, or all colours, are one kind.
std::string KindOf(const Control& control) {
  for (const char* kind : {"picture:", "work:", "colour:", "file:", "element:"}) {
    if (control.name.starts_with(kind)) return kind;
  }
  return control.name;
}

const Control* FindAny(const Sight& sight, std::initializer_list<std::string_view> kinds) {
  for (const std::string_view kind : kinds) {
    const auto found = std::ranges::find_if(sight.controls, [&](const Control& control) {
      return control.name == kind || KindOf(control) == kind;
    });
    if (found != sight.controls.end()) return &*found;
  }
  return nullptr;
}

bool IsLibrary(const Sight& sight) {
  return sight.popups == std::vector<std::string>{"mainMenu_libraryTab"} &&
         sight.HasControl("LibraryButtonClick") && sight.HasControl("chip:All");
}

}  // namespace

Monkey::Monkey(Options options, int seed) : options_(std::move(options)), random_(seed) {
  diary_.emplace_back("start");
  Restart();
  // The first start is seen through, as far as the event's announcement.
  game_->Wait(6);
  Observe();
}

std::span<const Monkey::Habit> Monkey::Habits(bool in_picture) {
  static constexpr Habit kHabits[] = {
      {"tap", 300, &Monkey::TapControl},
      {"tap together", 30, &Monkey::TapTwoControls},
      {"tap anywhere", 120, &Monkey::TapAnywhere},
      {"stroke", 70, &Monkey::Stroke},
      {"pinch", 30, &Monkey::Pinch},
      {"hold or lift", 10, &Monkey::HoldOrLift},
      {"wheel", 40, &Monkey::Wheel},
      {"wait", 100, &Monkey::Wait},
      {"draw", 4, &Monkey::Draw},
      {"back", 25, &Monkey::Back},
      {"pause", 15, &Monkey::Pause},
      {"network", 10, &Monkey::SwitchNetwork},
      {"disturb", 3, &Monkey::Disturb},
      {"fill the disk", 2, &Monkey::FillDisk},
      {"restart", 1, &Monkey::Restart},
      {"return to the library", 3, &Monkey::CheckLibraryAnswers},
      {"errand", 3, &Monkey::RunErrand},
      // The rest need a picture.
      {"colour", 100, &Monkey::ColourSome},
      {"finish", 12, &Monkey::Finish},
      {"dawdle", 1, &Monkey::Dawdle},
  };
  return std::span(kHabits).first(std::size(kHabits) - (in_picture ? 0 : 3));
}

void Monkey::Act() {
  const auto habits = Habits(sight_.left > 0);
  std::vector<int> weights;
  for (const Habit& habit : habits) weights.push_back(habit.weight);
  const Habit& habit = habits[Weighted(weights)];

  drawing_ = OneIn(kOneInDrawn);
  if (diary_.size() == kDiaryLength) diary_.pop_front();
  diary_.push_back(fmt::format("frame {} in {} {}: {}{}", Time::Frame(), sight_.scene,
                               sight_.popups, habit.name, drawing_ ? ", drawn" : ""));
  // From now on what is left must be saved again, also what was coloured while the disk failed.
  if (failing_events_ > 0 && --failing_events_ == 0) {
    Note("on a disk that works again");
    watchdog_.SetDiskSound(true);
  }
  if (full_events_ > 0 && --full_events_ == 0) {
    Note("with room on the disk again");
    owes_check_ = true;
  }
  if (owes_check_ && !World::Get().IsPaused()) CheckKept();
  (this->*habit.act)();
  Observe();
}

std::string Monkey::Diary() const {
  const Sight sight = game_->Look();
  std::vector<std::string> controls;
  for (const Control& control : sight.controls) controls.push_back(control.name);
  return fmt::format("{}\nnow in {} {} with the controls {} and the texts {}",
                     fmt::join(diary_, "\n"), sight.scene, sight.popups, controls, sight.texts);
}

void Monkey::Observe() {
  watchdog_.Check();
  sight_ = game_->Look();
  seen_.insert(sight_.scene);
  seen_.insert(sight_.popups.begin(), sight_.popups.end());
  for (const Control& control : sight_.controls) seen_.insert(KindOf(control));
}

// --- Fingers ---

void Monkey::TapControl() {
  if (sight_.controls.empty()) return Wait();
  game_->Tap(PickControl().point);
  if (OneIn(2)) game_->Wait(0.25f);
}

// Both fingers lift within a frame or two, before the first button has covered the second.
void Monkey::TapTwoControls() {
  if (sight_.controls.empty()) return Wait();
  game_->Down(kFirstFinger, PickControl().point);
  game_->Down(kSecondFinger, PickControl().point);
  if (OneIn(2)) {
    Note("in one frame");
    const auto first = std::ranges::find(Input::Touches(), kFirstFinger, &Touch::finger);
    Input::Push({InputEvent::Kind::Up, kFirstFinger, first->position});
  } else {
    game_->Up(kFirstFinger);
  }
  game_->Up(kSecondFinger);
}

void Monkey::TapAnywhere() { game_->Tap(AnyPoint()); }

// Held still at first, it is a brush on a picture; it may end outside the window.
void Monkey::Stroke() {
  const Vec2 from = AnyPoint(), way = AnyPoint() - Vec2(options_.size) / 2.f;
  game_->Down(kFirstFinger, from);
  if (OneIn(3)) game_->Wait(0.5f);
  const int steps = 1 + Below(6);
  for (int step = 1; step <= steps; ++step) {
    game_->Move(kFirstFinger, from + way * float(step) / float(steps));
  }
  game_->Up(kFirstFinger);
}

void Monkey::Pinch() {
  const Vec2 first = AnyPoint(), second = OneIn(10) ? first : AnyPoint();
  game_->Down(kFirstFinger, first);
  game_->Down(kSecondFinger, second);
  for (int steps = 1 + Below(3); steps > 0; --steps) {
    game_->Move(kFirstFinger, glm::mix(second, first, OneIn(10) ? 0 : Between(0, 2)));
  }
  const bool in_order = OneIn(2);
  game_->Up(in_order ? kFirstFinger : kSecondFinger);
  game_->Up(in_order ? kSecondFinger : kFirstFinger);
}

// The finger stays through the next events, whatever they bring.
void Monkey::HoldOrLift() {
  if (Input::TouchCount() > 0 || !OneIn(4)) return LiftFingers();
  const bool on_control = !sight_.controls.empty() && OneIn(2);
  game_->Down(kRestingFinger, on_control ? PickControl().point : AnyPoint());
}

void Monkey::Wheel() {
  const Vec2 point = AnyPoint();
  game_->Wheel(point, Between(-8, 8));
}

void Monkey::LiftFingers() {
  if (Input::TouchCount() > 0) game_->Up(kRestingFinger);
}

// --- Purposes ---

void Monkey::ColourSome() {
  const std::vector<OpenCell> cells = ReachableCells();
  if (cells.empty()) return Wheel();
  const int number = cells[Below(cells.size())].number;
  const std::string colour = fmt::format("colour:{}", number);
  const auto button = std::ranges::find(sight_.controls, colour, &Control::name);
  if (button != sight_.controls.end()) game_->Tap(button->point);

  int taps = 1 + Below(10);
  for (const OpenCell& cell : cells) {
    if (cell.number == number && taps-- > 0) game_->Tap(cell.point);
  }
}

// Colours all that is in view, as far as it is let.
void Monkey::Finish() {
  constexpr int kMostCells = 800, kMostViews = 12;
  LiftFingers();
  const Ref<ColorsPanel> palette = ColorsPanel::Existing();
  if (!palette || palette->CellsLeft() > kMostCells) return;
  const Vec2 middle = Vec2(options_.size) / 2.f;
  const auto can_colour = [&] {
    return palette && palette->CellsLeft() > 0 && ReachesPicture(middle);
  };
  if (can_colour()) game_->Wheel(middle, -30);
  game_->Wait(1.1f);
  for (int view = 0; view < kMostViews && can_colour(); ++view) {
    try {
      ColourCells(*game_, INT_MAX, Gifts::StopAt);
    } catch (const std::runtime_error& obstacle) {
      return Note(obstacle.what());
    }
    if (sight_.scene == k3DScene && can_colour()) game_->Drag(middle, AnyPoint(), 2);
  }
}

// As a player would: by whatever leads out, and else by the back key.
void Monkey::ReturnToLibrary() {
  constexpr int kMostSteps = 40;
  LiftFingers();
  for (int step = 0; step < kMostSteps; ++step) {
    game_->Wait(0.5f);
    Observe();
    if (IsLibrary(sight_)) return;
    // A message covers the top of the screen until its time is up.
    if (const Control* message = FindAny(sight_, {"CloseMessage"})) {
      Note(message->name);
      game_->Tap(message->point);
      continue;
    }
    const Control* way_out =
        FindAny(sight_, {"CloseAd", "CloseSheet", "NoThanks", "Claim", "ClosePopup", "Back",
                         "HideSetting", "CloseButtonClick", "Close", "FastClose",
                         "PressCloseButton", "LibraryButtonClick", "LoadMapEvent"});
    // The key and the buttons take turns, since either may be all that a screen offers.
    if (way_out && step % 2 == 0) {
      Note(way_out->name);
      game_->Tap(way_out->point);
    } else if (sight_.HasPopup("mainMenu_libraryTab") && sight_.HasControl("LibraryButtonClick") &&
               !sight_.HasControl("chip:All")) {
      game_->Tap("chip:All");
    } else {
      game_->Back();
    }
  }
  throw std::runtime_error("there is no way back to the library");
}

// It is of no use to be there if it has locked itself.
void Monkey::CheckLibraryAnswers() {
  ReturnToLibrary();
  const Control* tile = FindAny(sight_, {"picture:"});
  if (!tile || !Service<Network>().IsReachable() || !watchdog_.is_disk_sound()) return;
  Note(tile->name);
  game_->Tap(tile->point);
  const auto answers = [&] {
    return World::Get().SceneName() != kHomeScene || !ButtonsNamed("WatchAdsToUnLock").empty() ||
           World::Get().IsPaused();
  };
  if (!game_->WaitUntil(answers, 3)) throw std::runtime_error("the library opens no picture");
}

// First to where it has not been yet.
void Monkey::RunErrand() {
  const Errand* errand = std::ranges::find_if(
      kErrands, [&](const Errand& each) { return !seen_.contains(each.goal); });
  if (errand == std::end(kErrands) || OneIn(8)) errand = &kErrands[Below(std::size(kErrands))];
  ReturnToLibrary();
  game_->SetOnline(true);
  for (const std::string_view step : errand->steps) {
    Note(fmt::format("> {}", step));
    const bool taken = Take(step);
    Observe();
    if (!taken) return;
  }
}

// Clears away what comes in between, and gives up after a while.
bool Monkey::Take(std::string_view step) {
  constexpr int kMostTries = 30;
  if (step == "near the event's end") {
    GameData::CurrentStepEventMap1 = kEventPictures - 1;
    return true;
  }
  for (int tries = 0; tries < kMostTries; ++tries) {
    game_->Wait(0.5f);
    Observe();
    if (const Control* control = FindAny(sight_, {step})) {
      game_->Tap(control->point);
      game_->Wait(0.3f);
      return true;
    }
    if (const Control* obstacle =
            FindAny(sight_, {"CloseAd", "NoThanks", "FastClose", "CloseButtonClick"})) {
      game_->Tap(obstacle->point);
    } else if (step.starts_with("picture:") && IsLibrary(sight_)) {
      // Down to it from the top of the list.
      game_->Wheel(Vec2(options_.size) / 2.f, tries == 0 ? 1000 : -4);
    } else if (sight_.left && sight_.HasControl("BackButtonClick")) {
      if (step == "finish" && sight_.left > 0) Finish();
      if (step == "dawdle") return Dawdle(), true;
    }
    if (step == "finish" && sight_.left == 0) return true;
  }
  return false;
}

// --- Time and the device ---

// The longer wait sees a rewarded ad through.
void Monkey::Wait() { game_->Wait(OneIn(15) ? 3.2f : Between(0, 0.4f)); }

// Long enough for the autosave and for an ad break.
void Monkey::Dawdle() {
  game_->WaitUntil([] { return World::Get().Find<PopupAdsBreak>(); },
                   sight_.scene == k3DScene ? 62 : 31);
}

void Monkey::Pause() {
  game_->SetPaused(true);
  if (OneIn(4)) WallClock::Set(WallClock::Local().AddSeconds(Between(0, 100'000)));
  if (OneIn(4)) TapAnywhere();
  game_->SetPaused(false);
}

void Monkey::SwitchNetwork() {
  const bool online = !OneIn(4);
  Note(online ? "on" : "off");
  game_->SetOnline(online);
}

void Monkey::Disturb() {
  if (OneIn(2)) return game_->LowMemory();
  game_->Link(OneIn(2) ? "lumora://open?picture=fox&x" : "?%=&&");
}

// Saves wait for the room that EmptyDisk makes.
void Monkey::FillDisk() {
  if (full_events_ > 0 || owes_check_ || !watchdog_.is_disk_sound()) return;
  Note("on a full disk");
  full_events_ = 1 + Below(kMostFullEvents);
  watchdog_.SetDiskFull(true);
}

void Monkey::CheckKept() {
  owes_check_ = false;
  game_->SetPaused(true);
  game_->SetPaused(false);
  watchdog_.CheckKept();
  watchdog_.SetDiskFull(false);
  seen_.insert("a full disk");
}

// Now and then as a richer or poorer player, far into the event, or with a failing or full disk.
void Monkey::Restart() {
  // While an ad covers the game, minimising it saves nothing; closing it does.
  if (full_events_ > 0 || owes_check_) {
    full_events_ = 0;
    owes_check_ = false;
    if (!World::Get().IsPaused()) CheckKept();
    watchdog_.SetDiskFull(false);
  }
  if (game_) options_.now = WallClock::Local().AddSeconds(Between(1, 200'000));
  game_.reset();
  options_.seed = random_();
  options_.size = kWindows[Below(std::size(kWindows))];
  options_.offline = OneIn(8);
  failing_events_ = OneIn(8) ? 1 + Below(kMostFailingEvents) : 0;
  watchdog_.SetDiskSound(failing_events_ == 0);
  // A disk that is full from the start.
  if (watchdog_.is_disk_sound() && OneIn(8)) {
    full_events_ = 1 + Below(kMostFullEvents);
    watchdog_.SetDiskFull(true);
  }
  // A window that keeps its pixels from one frame to the next, or one drawn through an image.
  const bool keeps_pixels = OneIn(2);
  Note(fmt::format("at {}x{}{}{}{}", options_.size.x, options_.size.y,
                   keeps_pixels ? "" : " through an image",
                   watchdog_.is_disk_sound() ? "" : " with a failing disk",
                   full_events_ > 0 ? " on a full disk" : ""));

  game_.emplace(options_, [this, keeps_pixels] {
    Renderer::SetWindowKeepsPixels(keeps_pixels);
    if (OneIn(2)) GameData::Gem = OneIn(2) ? Below(30) : Below(3000);
    if (OneIn(2)) GameData::CurrentStepEventMap1 = Below(kEventPictures + 2);
    if (!watchdog_.is_disk_sound()) {
      Provide<FileSystem, FaultyFileSystem>([this] { return failing_events_ > 0 && OneIn(10); });
    } else {
      Provide<FileSystem, FullDiskFileSystem>([this] { return full_events_ > 0; });
    }
  });
  game_->DrawEachFrameWith([this] {
    if (drawing_) watchdog_.DrawFrame();
  });
}

// --- Chance ---

Vec2 Monkey::AnyPoint() { return {Below(options_.size.x), Below(options_.size.y)}; }

size_t Monkey::Weighted(const std::vector<int>& weights) {
  int lot = Below(std::accumulate(weights.begin(), weights.end(), 0));
  size_t index = 0;
  while ((lot -= weights[index]) >= 0) ++index;
  return index;
}

// It is curious: what it has seldom tapped on this screen draws it most.
const Control& Monkey::PickControl() {
  const std::string screen = fmt::format("{}{}", sight_.scene, sight_.popups);
  std::map<std::string, int> of_kind;
  for (const Control& control : sight_.controls) ++of_kind[KindOf(control)];
  std::vector<int> weights;
  for (const Control& control : sight_.controls) {
    const std::string kind = KindOf(control);
    const int appeal = kind.ends_with(':') && kind != "colour:" ? 4'000'000 : 1'000'000;
    weights.push_back(1 + appeal / of_kind[kind] / (1 + taps_[screen + kind]));
  }
  const Control& control = sight_.controls[Weighted(weights)];
  ++taps_[screen + KindOf(control)];
  Note(control.name);
  return control;
}

}  // namespace lumora
