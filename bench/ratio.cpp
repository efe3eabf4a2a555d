/*
 * Registers the ratios, runs them and prints a table of each against its limit, with the timers,
 * the memory reading and the prepared game that they share. AddRatio runs while statics are
 * initialised, before main. Main then hands the registered benchmarks to RatioTable, which reads
 * the two counters that each leaves behind. The exit code is 1 if a ratio failed or the driver
 * counted a failure.
 */
#include "ratio.h"

#include <fmt/core.h>
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <fstream>

#include "engine/render/drawable.h"
#include "engine/render/screen.h"
#include "engine/renderer.h"

namespace lumora {
namespace {

// A ratio above its target is MISSED, a fault to mend. With `guard` the run fails only for one
// above twice its target, FAILED: beyond the noise of a machine shared with other work.
class RatioTable : public benchmark::BenchmarkReporter {
 public:
  explicit RatioTable(bool guard) : guard_(guard) {}

  bool ReportContext(const Context&) override {
    fmt::print("{:>9} {:>8}\n", "measured", "at most");
    return true;
  }

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      const double ratio = run.counters.at("ratio"), at_most = run.counters.at("at_most");
      // Written as a negated <= so that a NaN counts as missed. At a limit of 8, a ratio of 10 is
      // missed and 17 is also beyond, which matters only with the guard.
      const bool missed = !(ratio <= at_most), beyond = guard_ && !(ratio <= 2 * at_most);
      failed |= guard_ ? beyond : missed;
      fmt::print("{:9.2f} {:8.2f}  {:6} {}\n", ratio, at_most,
                 beyond   ? "FAILED"
                 : missed ? "MISSED"
                          : "",
                 run.run_name.function_name);
      // Shows each row as soon as it is measured, even through a pipe.
      std::fflush(stdout);
    }
  }

  bool failed = false;

 private:
  const bool guard_;
};

// The folder and the seed replace whatever the caller set; the other options are kept.
Options InFolder(Options options, const std::string& folder) {
  options.data_dir = folder;
  options.seed = 1;
  return options;
}

}  // namespace

// Captures by copy, as the measuring starts long after this returns. One iteration means one call
// of `measure`, which does its own repeating. The result only gives a static something to be
// initialised with.
bool AddRatio(const std::string& what, double at_most, std::function<double()> measure) {
  benchmark::RegisterBenchmark(what.c_str(), [=](benchmark::State& state) {
    while (state.KeepRunning()) state.counters["ratio"] = measure();
    state.counters["at_most"] = at_most;
  })->Iterations(1);
  return true;
}

double TimeMs(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
      .count();
}

// Time spent asleep or waiting adds nothing here, unlike in TimeMs.
double CpuMs(const std::function<void()>& work) {
  const auto now = [] {
    timespec time{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
    return double(time.tv_sec) * 1e3 + double(time.tv_nsec) / 1e6;
  };
  const double start = now();
  work();
  return now() - start;
}

// Needs at least one value. For an even count it takes the upper of the middle two: of 200, the
// one at index 100.
double Median(std::vector<double> times) {
  std::ranges::sort(times);
  return times[times.size() / 2];
}

double MedianMs(int runs, const std::function<void()>& work) {
  std::vector<double> times(runs);
  for (double& time : times) time = TimeMs(work);
  return Median(std::move(times));
}

namespace {

// Draws one blended, textured quad over the whole window.
std::function<void()> Layer() {
  const TexturePtr texture = Texture::Make(Image(256, 256, {90, 120, 200, 128}), Filter::Bilinear);
  // The closure holds the texture, so repeated calls draw with it and do not pay for making it
  // again.
  return [texture] {
    const Rect window = Rect::Between({0, 0}, Screen::WindowSize());
    DrawList list;
    list.BeginPass({.viewport = window, .clip = window});
    list.AddQuad(MakeQuad(Mat4(1), {-1, -1, 2, 2}, {0, 0, 1, 1}, kWhite.To32()), texture.get(),
                 nullptr, window);
    list.Execute();
    // Waits for the drawing to end, or only its submission would be timed.
    Renderer::Finish();
  };
}

}  // namespace

double LayerMs() { return MedianMs(101, Layer()); }

double InLayers(int runs, const std::function<void()>& frame) {
  const std::function<void()> layer = Layer();
  std::vector<double> ratios(runs);
  // Each frame is divided by a layer of its own turn, and the median is taken of the quotients,
  // not of the times.
  for (double& ratio : ratios) ratio = TimeMs(frame) / TimeMs(layer);
  return Median(std::move(ratios));
}

size_t ResidentBytes() {
  // Gives freed heap pages back first, so that they do not count as held.
  malloc_trim(0);
  size_t total_pages = 0, resident_pages = 0;
  // The second figure in statm is the resident size, counted in pages.
  std::ifstream("/proc/self/statm") >> total_pages >> resident_pages;
  return resident_pages * size_t(sysconf(_SC_PAGESIZE));
}

BenchGame::BenchGame(Options options)
    : driver_(InFolder(std::move(options), data_.path()), SettlePlayer) {
  driver_.WaitUntil([this] { return driver_.Look().HasControl("LibraryButtonClick"); });
  driver_.Wait(1);
}

void BenchGame::TapInTurn(const std::vector<std::string>& controls) {
  for (const std::string& control : controls) {
    // Compares addresses, not names, so a control listed twice still gets its wait. None follows
    // the last tap.
    if (&control != &controls.front()) driver_.Wait(2);
    driver_.Tap(control);
  }
}

bool AddRatios(double at_most, const std::vector<Reached>& screens, double (*measure)(Driver&),
               const Options& options) {
  for (const Reached& screen : screens) {
    // Copies the controls and options, since the caller's may be temporaries that are gone when
    // this runs.
    AddRatio(screen.what, at_most, [=, controls = screen.controls] {
      BenchGame game(options);
      game.TapInTurn(controls);
      return measure(*game);
    });
  }
  return true;
}

}  // namespace lumora

int main(int argc, char** argv) {
  // Takes out the program's own flag before the library parses the rest. With "--guard" and one
  // other argument, argc falls from 3 to 2.
  const auto end = std::remove(argv + 1, argv + argc, std::string_view("--guard"));
  const bool guard = end != argv + argc;
  argc = int(end - argv);
  benchmark::Initialize(&argc, argv);
  lumora::RatioTable table(guard);
  benchmark::RunSpecifiedBenchmarks(&table);
  return table.failed || lumora::FailureCount() > 0 ? 1 : 0;
}
