#include "engine/image/neuquant.h"

#include <array>
#include <limits>
#include <numeric>

namespace lumora {
namespace {

// A tenth of a picture of 40 by 40 cells is too little to learn from, so the walk goes round a
// small image until the network has seen this many samples.
constexpr size_t kFewestSamples = 20'000;
// The learning rate and the neighbourhood shrink this many times.
constexpr size_t kCycles = 100;
constexpr float kRadiusDecay = 1 / 30.f;
// How fast a neuron's share of wins is forgotten, and how much a small share counts in its favour.
constexpr float kBeta = 1 / 1024.f;
constexpr float kGamma = 1024;

using Rgb = std::array<float, 3>;

Rgb ToRgb(Color32 c) { return {float(c.r), float(c.g), float(c.b)}; }

// A chain of neurons, each a colour, that drifts to where the samples are dense.
class Network {
 public:
  // It starts as a ramp of greys.
  explicit Network(int size) : neurons_(size) {
    for (int i = 0; i < size; ++i) {
      neurons_[i].color.fill(256.f * float(i) / float(size));
      neurons_[i].frequency = 1 / float(size);
    }
  }

  // Pulls the winner towards the sample, and its neighbours in the chain less the further they are.
  void Learn(const Rgb& sample, float rate, int radius) {
    const int winner = Contest(sample), reach = std::max(radius, 1);
    const int end = std::min(winner + reach, int(neurons_.size()));
    for (int i = std::max(winner - reach + 1, 0); i < end; ++i) {
      const float pull = rate * (1 - float((i - winner) * (i - winner)) / float(reach * reach));
      Rgb& color = neurons_[i].color;
      for (int c = 0; c < 3; ++c) color[c] += pull * (sample[c] - color[c]);
    }
  }

  std::vector<Color32> Palette() const {
    std::vector<Color32> palette;
    for (const Neuron& neuron : neurons_) {
      const auto [r, g, b] = neuron.color;
      palette.push_back(Color{r / 255, g / 255, b / 255}.To32());
    }
    return palette;
  }

 private:
  struct Neuron {
    Rgb color;
    float frequency;
  };

  // A neuron that is seldom the nearest gets a head start, so that none stays unused.
  int Contest(const Rgb& sample) {
    float least = std::numeric_limits<float>::max(), least_biased = least;
    int nearest = 0, winner = 0;
    for (int i = 0; i < int(neurons_.size()); ++i) {
      Neuron& neuron = neurons_[i];
      float distance = 0;
      for (int c = 0; c < 3; ++c) distance += std::abs(sample[c] - neuron.color[c]);
      const float biased = distance + kGamma * neuron.frequency;
      if (distance < least) least = distance, nearest = i;
      if (biased < least_biased) least_biased = biased, winner = i;
      neuron.frequency -= kBeta * neuron.frequency;
    }
    neurons_[nearest].frequency += kBeta;
    return winner;
  }

  std::vector<Neuron> neurons_;
};

// A stride that has no factor in common with the number of pixels visits them all, well scattered.
size_t Stride(size_t pixel_count) {
  size_t stride = 499;
  while (std::gcd(stride, pixel_count) != 1) ++stride;
  return stride;
}

std::vector<Color32> LearnPalette(const std::vector<Color32>& pixels, int colors,
                                  int sampling_factor) {
  const size_t samples = std::max(pixels.size() / sampling_factor, kFewestSamples);
  const size_t stride = Stride(pixels.size());
  const int rate_divisor = 30 + (sampling_factor - 1) / 3;
  const float rate_decay = 1 / float(rate_divisor);
  const int first_radius = colors / 8;

  Network network(colors);
  float rate = 1, radius = float(first_radius);
  size_t position = 0;
  for (size_t cycle = 0; cycle < kCycles; ++cycle) {
    for (size_t i = 0; i < samples / kCycles; ++i) {
      network.Learn(ToRgb(pixels[position]), rate, int(radius));
      position = (position + stride) % pixels.size();
    }
    rate -= rate * rate_decay;
    radius -= radius * kRadiusDecay;
  }
  return network.Palette();
}

int SquaredDistance(Color32 x, Color32 y) {
  const int r = x.r - y.r, g = x.g - y.g, b = x.b - y.b;
  return r * r + g * g + b * b;
}

}  // namespace

Image NeuQuantReduce(Image image, int colors, int sampling_factor) {
  if (image.pixels.empty()) return image;
  const std::vector<Color32> palette = LearnPalette(image.pixels, colors, sampling_factor);
  for (Color32& pixel : image.pixels) {
    const Color32 nearest =
        std::ranges::min(palette, {}, [&](Color32 entry) { return SquaredDistance(entry, pixel); });
    pixel = {nearest.r, nearest.g, nearest.b, pixel.a};
  }
  return image;
}

}  // namespace lumora
