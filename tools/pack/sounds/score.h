#pragma once

#include <filesystem>

#include "pack/sounds/instruments.h"

namespace lumora::pack {

// Times are seconds.
struct Score {
  struct Note {
    const Instrument* instrument;
    double frequency;
    double start;
    double length;
    float level;
  };

  std::vector<Note> notes;
  double loop_length = 0;  // 0 for a sound that plays once.
  float reverb = 0;
  float peak = 0.5f;  // The loudest sample, as a share of full scale.
};

Score ReadScore(const std::filesystem::path& path);

}  // namespace lumora::pack
