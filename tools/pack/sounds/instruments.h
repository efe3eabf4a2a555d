#pragma once

#include <span>
#include <vector>

namespace lumora::pack {

inline constexpr int kSampleRate = 44100;

using Samples = std::vector<float>;

// A sum of fading sine waves, with some filtered noise for what has no pitch. Times are seconds.
struct Instrument {
  struct Partial {
    double ratio;  // To the note's frequency.
    double level;
    double decay;  // Time in which it falls to 1/e.
  };

  const char* name;
  double attack;
  double release;  // How long it rings on after the note's end.
  std::vector<Partial> partials;
  double noise_level = 0;  // The noise lies in a band around the note's frequency.
  double noise_decay = 1;
};

std::span<const Instrument> Instruments();

// One note, from silence to silence.
Samples Play(const Instrument& instrument, double frequency, double seconds);

}  // namespace lumora::pack
