/*
 * Reads the packed sound clips as raw 16-bit samples and checks their loudness, length and ends.
 * LoadClip() feeds both tests, and kMusic decides which of them a sound falls under, so a new
 * looping track has to be added there or it is held to the limits of an effect.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "app/sound/sound_type.h"
#include "support/paths.h"

namespace lumora {
namespace {

constexpr size_t kHeaderSize = 44;
constexpr double kSampleRate = 44100;

// Every other sound is an effect.
constexpr SoundType kMusic[] = {SoundType::BG_MUSIC, SoundType::BG_SUMMER};

std::vector<int16_t> LoadClip(const std::string& name) {
  const std::string file = ReadText(ShareDir() + "/resources/Sounds/" + name + ".wav");
  if (file.size() <= kHeaderSize) {
    ADD_FAILURE() << "no clip, or an empty one";
    // One silent sample keeps front(), back() and minmax() valid for the caller after the failure.
    return {0};
  }
  EXPECT_EQ(file.substr(8, 8), "WAVEfmt ");
  EXPECT_EQ(file.substr(kHeaderSize - 8, 4), "data");
  std::vector<int16_t> samples((file.size() - kHeaderSize) / 2);
  std::memcpy(samples.data(), file.data() + kHeaderSize, samples.size() * 2);
  return samples;
}

void ExpectAudibleWithHeadroom(const std::vector<int16_t>& samples) {
  const auto [lowest, highest] = std::ranges::minmax(samples);
  // Negated as an int, so -32768 gives 32768 without overflow.
  const double peak = std::max<int>(-lowest, highest) / 32768.0;
  EXPECT_GT(peak, 0.2);
  EXPECT_LT(peak, 0.7);
}

TEST(PackedSounds, EffectsAreShortAndBeginAndEndInSilence) {
  for (int type = 0; type < int(SoundType::kCount); ++type) {
    if (std::ranges::count(kMusic, SoundType(type))) continue;
    const char* name = NameOf(SoundType(type));
    SCOPED_TRACE(name);
    const std::vector<int16_t> samples = LoadClip(name);
    ExpectAudibleWithHeadroom(samples);
    EXPECT_LT(samples.size() / kSampleRate, 4);
    EXPECT_NEAR(samples.front(), 0, 16);
    EXPECT_NEAR(samples.back(), 0, 16);
  }
}

TEST(PackedSounds, MusicLoopsWithoutAClickOrAGap) {
  for (const SoundType type : kMusic) {
    const char* name = NameOf(type);
    SCOPED_TRACE(name);
    const std::vector<int16_t> samples = LoadClip(name);
    ExpectAudibleWithHeadroom(samples);
    EXPECT_GE(samples.size() / kSampleRate, 25);

    // The step across the seam is no steeper than those in the moment before it.
    int steepest = 0;
    // For the single sample of a failed load, size() - 500 wraps round to a huge index and the
    // loop is skipped.
    for (size_t i = samples.size() - 500; i < samples.size(); ++i) {
      steepest = std::max(steepest, std::abs(samples[i] - samples[i - 1]));
    }
    // A tail that fades to silence has steps near zero and fails here.
    EXPECT_GT(steepest, 10);
    EXPECT_LE(std::abs(samples.front() - samples.back()), steepest);
  }
}

}  // namespace
}  // namespace lumora
