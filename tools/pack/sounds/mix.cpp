/*
 * Renders a score to samples and packs them as a WAV file. Mix adds up the played notes, then
 * applies reverb, then wraps or trims the end. It scales to the peak last, because each earlier
 * step can change how loud the loudest sample is.
 */
#include "pack/sounds/mix.h"

#include <algorithm>
#include <cmath>

#include "pack/byte_writer.h"

namespace lumora::pack {
namespace {

constexpr double kReverbSeconds = 1.6;  // Until it has fallen by 60 dB.
constexpr float kSilence = 2e-4f;

size_t SampleCount(double seconds) { return size_t(std::lround(seconds * kSampleRate)); }

void AddAt(Samples& mix, size_t start, const Samples& part, float level) {
  if (mix.size() < start + part.size()) mix.resize(start + part.size());
  for (size_t i = 0; i < part.size(); ++i) mix[start + i] += level * part[i];
}

// Echoes that grow duller as they fade.
Samples Comb(const Samples& dry, size_t delay) {
  // One trip round the loop takes `delay` samples, so this is the gain that adds up to 1/1000 (60
  // dB) after kReverbSeconds. For 2053 samples it is about 0.82, over some 34 trips.
  const float feedback = float(std::pow(1e-3, delay / (kReverbSeconds * kSampleRate)));
  Samples wet(dry.size());
  float damped = 0;
  for (size_t i = delay; i < dry.size(); ++i) {
    damped += 0.5f * (wet[i - delay] - damped);
    wet[i] = dry[i - delay] + feedback * damped;
  }
  return wet;
}

Samples AllPass(const Samples& in, size_t delay) {
  Samples out(in.size());
  for (size_t i = 0; i < in.size(); ++i) {
    out[i] = -0.5f * in[i] + (i < delay ? 0 : in[i - delay] + 0.5f * out[i - delay]);
  }
  return out;
}

// Schroeder's reverberator. The delays are primes, so their echoes never pile up.
void AddReverb(Samples& mix, float level) {
  constexpr size_t kCombDelays[] = {1123, 1301, 1481, 1663, 1871, 2053};
  // Room for the tail, which would otherwise be cut off where the last note ends.
  mix.resize(mix.size() + SampleCount(kReverbSeconds));
  Samples wet;
  for (const size_t delay : kCombDelays) {
    AddAt(wet, 0, Comb(mix, delay), 1.f / std::size(kCombDelays));
  }
  AddAt(mix, 0, AllPass(AllPass(wet, 347), 113), level);
}

// What still rings at the end sounds on over the beginning, as it would if the music went on.
Samples Wrap(const Samples& mix, size_t length) {
  Samples loop(length);
  for (size_t i = 0; i < mix.size(); ++i) loop[i % length] += mix[i];
  return loop;
}

void Normalize(Samples& mix, float peak) {
  const auto [lowest, highest] = std::ranges::minmax(mix);
  // With samples from -0.8 to 0.5 and a peak of 0.5, the gain is 0.5 / 0.8 = 0.625.
  const float gain = peak / std::max(-lowest, highest);
  for (float& sample : mix) sample *= gain;
}

}  // namespace

Samples Mix(const Score& score) {
  Samples mix;
  for (const Score::Note& note : score.notes) {
    AddAt(mix, SampleCount(note.start), Play(*note.instrument, note.frequency, note.length),
          note.level);
  }
  // Before the wrap, so that the echoes also run over into the start of a loop.
  if (score.reverb > 0) AddReverb(mix, score.reverb);
  if (score.loop_length > 0) {
    mix = Wrap(mix, SampleCount(score.loop_length));
  } else {
    while (mix.size() > 1 && std::abs(mix.back()) < kSilence) mix.pop_back();
  }
  Normalize(mix, score.peak);
  return mix;
}

Bytes EncodeWav(const Samples& samples) {
  constexpr int kPcm = 1, kChannels = 1, kBytesPerSample = 2;
  const uint32_t size = samples.size() * kBytesPerSample;
  ByteWriter file;
  // RIFF counts the bytes after its own first 8: 44 - 8 = 36 of header, then the samples.
  file.Tag("RIFF").U32(36 + size).Tag("WAVE");
  file.Tag("fmt ").U32(16).U16(kPcm).U16(kChannels).U32(kSampleRate);
  file.U32(kSampleRate * kBytesPerSample).U16(kBytesPerSample).U16(8 * kBytesPerSample);
  file.Tag("data").U32(size);
  // A peak above 1 is clipped here instead of wrapping round to the other sign.
  for (const float sample : samples) file.U16(std::lround(std::clamp(sample, -1.f, 1.f) * 32767));
  return file.bytes;
}

}  // namespace lumora::pack
