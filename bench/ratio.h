#pragma once

#include <benchmark/benchmark.h>

#include "drive/driver.h"
#include "drive/temp_dir.h"

namespace lumora {

// Speed is stated as the ratio of two things measured in the same run, which holds on any machine.
//   RATIO("A frame of the library, in layers", 8) { ...; return frame / LayerMs(); }
#define RATIO(what, at_most) RATIO_AT_LINE(what, at_most, __LINE__)
#define RATIO_AT_LINE(what, at_most, line) RATIO_NUMBERED(what, at_most, line)
#define RATIO_NUMBERED(what, at_most, n)                                  \
  static double MeasureRatio##n();                                        \
  static const bool kRatio##n = AddRatio(what, at_most, MeasureRatio##n); \
  static double MeasureRatio##n()

bool AddRatio(const std::string& what, double at_most, std::function<double()> measure);

double TimeMs(const std::function<void()>& work);
// The processor time of all the program's threads, the graphics driver's among them.
double CpuMs(const std::function<void()>& work);
double Median(std::vector<double> times);
double MedianMs(int runs, const std::function<void()>& work);
// One blended, textured quad over the whole window of the running game.
double LayerMs();
// What `frame` costs in such quads: timed by turns with one, so that a busy moment of the machine
// slows both.
double InLayers(int runs, const std::function<void()>& frame);
// What the process holds in memory now.
size_t ResidentBytes();

// The game in an empty data folder, at the library, past the tutorial and every prompt.
class BenchGame {
 public:
  explicit BenchGame(Options options = {});
  // Taps those controls one after another, two seconds apart.
  void TapInTurn(const std::vector<std::string>& controls);

  Driver& operator*() { return driver_; }
  Driver* operator->() { return &driver_; }

 private:
  TempDir data_;
  Driver driver_;
};

// A screen that the player reaches from the library by tapping those controls in turn.
struct Reached {
  std::string what;
  std::vector<std::string> controls;
};

// Registers a ratio for each of those screens, which `measure` takes from the game just after the
// last tap.
bool AddRatios(double at_most, const std::vector<Reached>& screens, double (*measure)(Driver&),
               const Options& options = {});

}  // namespace lumora
