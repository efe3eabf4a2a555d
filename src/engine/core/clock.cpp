/*
 * Keeps game time and the calendar in one per-run record, which Advance moves on and the other
 * functions read or set. The calendar asks the machine's clock until Set stores a time; from then
 * on that stored time moves only through Advance.
 */
#include "engine/core/clock.h"

#include "engine/core/run_store.h"

namespace lumora {
namespace {

struct Clocks {
  double now = 0;
  float delta = 0;
  float unscaled_delta = 0;
  float scale = 1;
  int64_t frame = 0;
  std::optional<DateTime> stepped_wall;
};

DateTime MachineTime(bool local) {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  return WallClock::FromMachineTime(now, local);
}

}  // namespace

float Time::Now() { return float(PerRun<Clocks>().now); }
float Time::Delta() { return PerRun<Clocks>().delta; }
float Time::UnscaledDelta() { return PerRun<Clocks>().unscaled_delta; }
int64_t Time::Frame() { return PerRun<Clocks>().frame; }
float Time::Scale() { return PerRun<Clocks>().scale; }
void Time::SetScale(float scale) { PerRun<Clocks>().scale = scale; }

void Time::Advance(float seconds, bool paused) {
  Clocks& clocks = PerRun<Clocks>();
  ++clocks.frame;
  clocks.unscaled_delta = seconds;
  clocks.delta = paused ? 0 : seconds * clocks.scale;
  // Summed in double, since a float total would lose part of each small step as it grows; Now
  // rounds only the result.
  clocks.now += clocks.delta;
  // Takes the unscaled seconds, so a set calendar also moves on while the game is paused or
  // slowed.
  if (clocks.stepped_wall) clocks.stepped_wall = clocks.stepped_wall->AddSeconds(seconds);
}

DateTime WallClock::Local() {
  const auto& stepped = PerRun<Clocks>().stepped_wall;
  return stepped ? *stepped : MachineTime(/*local=*/true);
}

DateTime WallClock::Utc() {
  const auto& stepped = PerRun<Clocks>().stepped_wall;
  return stepped ? *stepped : MachineTime(/*local=*/false);
}

DateTime WallClock::FromMachineTime(const timespec& time, bool local) {
  tm zone{};
  // Without this call the zeroed tm stays, and its offset of 0 means UTC.
  if (local) localtime_r(&time.tv_sec, &zone);
  return {DateTime::From(1970, 1, 1).ticks +
          (time.tv_sec + zone.tm_gmtoff) * DateTime::kTicksPerSecond + time.tv_nsec / 100};
}

void WallClock::Set(DateTime local) { PerRun<Clocks>().stepped_wall = local; }

}  // namespace lumora
