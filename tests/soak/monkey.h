#pragma once

#include <deque>
#include <map>
#include <random>
#include <set>

#include "drive/driver.h"
#include "soak/full_disk.h"
#include "soak/watchdog.h"

namespace lumora {

// Plays the game at random. The same seed plays the same game.
class Monkey {
 public:
  Monkey(Options options, int seed);

  // One event: a tap, a gesture, a key, a wait, a spell of colouring or something the device does.
  // Throws when it has broken the game.
  void Act();

  // Every scene, popup and kind of control it has met.
  const std::set<std::string>& seen() const { return seen_; }
  // Its last events and what the screen shows.
  std::string Diary() const;

 private:
  struct Habit {
    const char* name;
    int weight;
    void (Monkey::*act)();
  };

  static std::span<const Habit> Habits(bool in_picture);
  void Observe();

  // --- Fingers ---
  void TapControl();
  void TapTwoControls();
  void TapAnywhere();
  void Stroke();
  void Pinch();
  void HoldOrLift();
  void Wheel();
  void LiftFingers();

  // --- Purposes ---
  void ColourSome();
  void Finish();
  void ReturnToLibrary();
  void CheckLibraryAnswers();
  void RunErrand();
  bool Take(std::string_view step);

  // --- Time and the device ---
  void Wait();
  void Dawdle();
  void Draw() { game_->DrawFrame(); }
  void Back() { game_->Back(); }
  void Pause();
  void SwitchNetwork();
  void Disturb();
  void FillDisk();
  void CheckKept();
  void Restart();

  // --- Chance ---
  int Below(size_t limit) { return int(random_() % limit); }
  bool OneIn(int count) { return Below(count) == 0; }
  float Between(float low, float high) { return std::lerp(low, high, float(Below(1001)) / 1000); }
  Vec2 AnyPoint();
  size_t Weighted(const std::vector<int>& weights);
  const Control& PickControl();
  void Note(const std::string& detail) { diary_.back() += " " + detail; }

  Options options_;
  std::mt19937_64 random_;
  Watchdog watchdog_;
  // Whether the frames of this event are drawn.
  bool drawing_ = false;
  Sight sight_;
  // How many more events the disk fails for.
  int failing_events_ = 0;
  // How many more events the disk is full for.
  int full_events_ = 0;
  // The disk has room again, and the game is to be minimised when nothing covers it, which is
  // when minimising it saves.
  bool owes_check_ = false;
  FullDiskForDatabases full_databases_{[this] { return full_events_ > 0; }};
  std::set<std::string> seen_;
  // By screen and kind of control.
  std::map<std::string, int> taps_;
  std::deque<std::string> diary_;
  std::optional<Driver> game_;
};

}  // namespace lumora
