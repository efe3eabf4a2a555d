/*
 * Reduces a picture's colours to a few that look different. Colours are compared by distance in a
 * weighted CIELAB space. The constructor goes from the heaviest colour to the lightest, folds each
 * into a swatch that is close enough or keeps it as a new one, and then merges swatches until the
 * limit is met.
 */
#include "pack/pictures/palette.h"

#include <array>
#include <glm/geometric.hpp>
#include <limits>

namespace lumora::pack {
namespace {

constexpr float kLeastDifference = 6.5f;
// CIELAB overstates the differences between strong colours.
constexpr float kChromaWeight = 0.6f;
constexpr int kLightTone = 215;
constexpr int kLightestTone = 240;

// Undoes the sRGB transfer curve; the table is filled on the first call.
float Linear(uint8_t channel) {
  static const auto table = [] {
    std::array<float, 256> values;
    for (int i = 0; i < 256; ++i) {
      const float v = i / 255.f;
      values[i] = v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f);
    }
    return values;
  }();
  return table[channel];
}

}  // namespace

glm::vec3 Perceived(Color32 color) {
  const glm::vec3 rgb(Linear(color.r), Linear(color.g), Linear(color.b));
  // Each set of sensitivities adds up to 1, so a grey gives three equal responses and thus no
  // chroma, and white gets a lightness of 116 - 16 = 100.
  const auto response = [&](glm::vec3 sensitivity) {
    const float t = glm::dot(rgb, sensitivity);
    return t > 0.008856f ? std::cbrt(t) : 7.787f * t + 16.f / 116;
  };
  const float x = response({0.4339f, 0.3762f, 0.1899f});
  const float y = response({0.2126f, 0.7152f, 0.0722f});
  const float z = response({0.0177f, 0.1095f, 0.8728f});
  return {116 * y - 16, kChromaWeight * 500 * (x - y), kChromaWeight * 200 * (y - z)};
}

Color32 Paintable(Color32 color) {
  // Squeezes a smallest channel of 215 to 255 into 215 to 240: white has an excess of 40 and drops
  // by 40 * 15 / 40 = 15. All channels drop alike, which keeps their differences.
  const int excess = std::max(0, std::min({color.r, color.g, color.b}) - kLightTone);
  const int drop = excess * (255 - kLightestTone) / (255 - kLightTone);
  return {uint8_t(color.r - drop), uint8_t(color.g - drop), uint8_t(color.b - drop), 255};
}

Palette::Palette(const Histogram& histogram, int max_colors) {
  std::vector<Swatch> by_weight;
  for (const auto& [color, weight] : histogram) {
    by_weight.push_back({color, Perceived(color), weight});
  }
  std::ranges::stable_sort(by_weight, std::greater(), &Swatch::weight);

  for (const Swatch& swatch : by_weight) {
    // Nearest needs at least one swatch. The heavier colour came first, so it is the one that
    // survives.
    Swatch* nearest = swatches_.empty() ? nullptr : &swatches_[Nearest(swatch.perceived)];
    if (nearest && glm::distance(nearest->perceived, swatch.perceived) < kLeastDifference) {
      nearest->weight += swatch.weight;
    } else {
      swatches_.push_back(swatch);
    }
  }
  while (Size() > max_colors) MergeLeastMissed();
}

int Palette::Nearest(glm::vec3 perceived) const {
  const auto distance = [&](const Swatch& s) { return glm::distance(s.perceived, perceived); };
  return int(std::ranges::min_element(swatches_, {}, distance) - swatches_.begin());
}

// Area counts for less than contrast, so that an eye outlives a second shade of fur.
void Palette::MergeLeastMissed() {
  float least_loss = std::numeric_limits<float>::max();
  int lost = 0, heir = 0;
  for (int i = 0; i < Size(); ++i) {
    for (int j = 0; j < Size(); ++j) {
      if (i == j) continue;
      // A shade of 400 pixels at distance 10 loses 20 * 10 = 200, an eye of 25 pixels at distance
      // 60 loses 5 * 60 = 300, so the shade goes first.
      const float loss = std::sqrt(swatches_[i].weight) *
                         glm::distance(swatches_[i].perceived, swatches_[j].perceived);
      if (loss < least_loss) std::tie(least_loss, lost, heir) = std::tuple(loss, i, j);
    }
  }
  // Must come before the erasure, which shifts the later indices.
  swatches_[heir].weight += swatches_[lost].weight;
  swatches_.erase(swatches_.begin() + lost);
}

}  // namespace lumora::pack
