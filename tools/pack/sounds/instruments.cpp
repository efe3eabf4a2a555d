/*
 * Synthesizes notes from a table of instruments. Play makes a silent buffer long enough for the
 * note and its release, lets the helpers add a decaying sine per partial and perhaps noise, and
 * shapes the sum last with an attack and a release ramp.
 */
#include "pack/sounds/instruments.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <utility>

namespace lumora::pack {
namespace {

constexpr double kRadiansPerHertz = 2 * std::numbers::pi / kSampleRate;
// Well below half the sample rate, above which a sine would fold back as a false tone.
constexpr double kHighestPartial = 12000;

// The factor that, applied once per sample, leaves 1/e after `decay` seconds, or 44100 * `decay`
// samples.
double FadePerSample(double decay) { return std::exp(-1 / (decay * kSampleRate)); }

// A damped sine obeys a two-term recurrence, which is far cheaper than sin and exp.
void AddPartial(Samples& note, double frequency, const Instrument::Partial& partial) {
  const double step = frequency * kRadiansPerHertz, fade = FadePerSample(partial.decay);
  const double a = 2 * fade * std::cos(step), b = fade * fade;
  // Sample n is level * fade^n * sin(n * step). The recurrence needs two neighbours to start:
  // sample 0 is 0, and this is sample -1.
  double current = 0, previous = -partial.level * std::sin(step) / fade;
  for (float& sample : note) {
    sample += float(current);
    previous = std::exchange(current, a * current - b * previous);
  }
}

// White noise through a state-variable band-pass filter.
void AddNoise(Samples& note, double frequency, double level, double decay) {
  // The seed comes from the pitch, so the same note gets the same noise each time.
  std::minstd_rand random{uint32_t(frequency)};
  const double tuning = 2 * std::sin(frequency * kRadiansPerHertz / 2), fade = FadePerSample(decay);
  double low = 0, band = 0;
  for (float& sample : note) {
    const double white = 2.0 * random() / random.max() - 1;
    low += tuning * band;
    band += tuning * (white - low - band);
    sample += float(level * band);
    level *= fade;
  }
}

double SmoothRamp(double t) {
  t = std::min(t, 1.0);
  return t * t * (3 - 2 * t);
}

}  // namespace

std::span<const Instrument> Instruments() {
  // Scores keep pointers to these rows, so the table is static and must not move.
  static const Instrument instruments[] = {
      {"keys", 0.008, 0.7, {{1, 1, 1.1}, {2, 0.28, 0.55}, {3, 0.09, 0.3}, {4, 0.03, 0.18}}},
      {"bell", 0.003, 0.9, {{1, 1, 0.55}, {2, 0.18, 0.3}, {4, 0.08, 0.12}, {6, 0.02, 0.05}}},
      {"chime", 0.002, 0.2, {{1, 1, 0.09}, {2, 0.2, 0.05}, {3, 0.05, 0.03}}},
      {"marimba", 0.003, 0.4, {{1, 1, 0.28}, {4, 0.2, 0.05}, {10, 0.02, 0.015}}},
      {"steelpan", 0.009, 0.4, {{1, 1, 0.45}, {2.002, 0.5, 0.32}, {3, 0.18, 0.2}, {4, 0.05, 0.1}}},
      {"bass", 0.012, 0.15, {{1, 1, 1.2}, {2, 0.4, 0.6}, {3, 0.12, 0.3}}},
      {"pad", 0.9, 1.2, {{1, 1, 8}, {1.002, 0.3, 8}, {2, 0.15, 6}}},
      {"tick", 0.002, 0.04, {{1, 1, 0.018}, {2, 0.15, 0.008}}},
      {"pop", 0.001, 0.1, {{0.25, 0.6, 0.025}}, 3, 0.025},
      {"shaker", 0.012, 0.05, {}, 1, 0.035},
      {"surf", 2.2, 2.5, {}, 3, 6},
  };
  return instruments;
}

Samples Play(const Instrument& instrument, double frequency, double seconds) {
  Samples note(size_t((seconds + instrument.release) * kSampleRate));
  for (const Instrument::Partial& partial : instrument.partials) {
    const double pitch = frequency * partial.ratio;
    if (pitch < kHighestPartial) AddPartial(note, pitch, partial);
  }
  if (instrument.noise_level > 0) {
    AddNoise(note, frequency, instrument.noise_level, instrument.noise_decay);
  }
  const double attack = instrument.attack * kSampleRate, release = instrument.release * kSampleRate;
  for (size_t i = 0; i < note.size(); ++i) {
    // Zero at the first and last sample, so a note enters a mix without a click. In a short note
    // the ramps overlap and full level is never reached.
    note[i] *= float(SmoothRamp(i / attack) * SmoothRamp((note.size() - 1 - i) / release));
  }
  return note;
}

}  // namespace lumora::pack
