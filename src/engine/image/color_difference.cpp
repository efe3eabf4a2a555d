/*
 * Measures how different two colours look and uses that to merge the nearly equal colours of a
 * picture. ToLab takes sRGB bytes through linear light and XYZ to Lab, Ciede2000 gives the
 * distance between two Lab colours, and MergeCloseColors compares each distinct colour with those
 * it has kept so far. Alpha takes no part in the comparison and stays with its pixel.
 */
#include "engine/image/color_difference.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

namespace lumora {
namespace {

constexpr double kPi = std::numbers::pi;

double Linear(uint8_t channel) {
  const double v = channel / 255.0;
  // Undoes the sRGB curve, which is straight near black: channel 10 (0.0392) takes the line,
  // channel 11 (0.0431) the power.
  return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

double Response(double t) {
  constexpr double kEdge = 216.0 / 24389;
  // Both branches give 24 / 116 at the edge, so there is no jump. Black gives 16 / 116, which
  // ToLab turns into a lightness of 0.
  return t > kEdge ? std::cbrt(t) : (24389.0 / 27 * t + 16) / 116;
}

double Degrees(double radians) { return radians * 180 / kPi; }
double Radians(double degrees) { return degrees * kPi / 180; }

// The hue in degrees from 0 to 360; a grey has hue 0.
double Hue(double b, double a) {
  if (a == 0 && b == 0) return 0;
  const double hue = Degrees(std::atan2(b, a));
  return hue < 0 ? hue + 360 : hue;
}

uint32_t Rgb(Color32 c) { return uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | c.b; }

}  // namespace

Lab ToLab(Color32 srgb) {
  const double r = Linear(srgb.r), g = Linear(srgb.g), b = Linear(srgb.b);
  // Relative to the white point, D65.
  const double x = (0.4124564 * r + 0.3575761 * g + 0.1804375 * b) / 0.95047;
  const double y = 0.2126729 * r + 0.7151522 * g + 0.0721750 * b;
  const double z = (0.0193339 * r + 0.1191920 * g + 0.9503041 * b) / 1.08883;
  const double fx = Response(x), fy = Response(y), fz = Response(z);
  return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

double Ciede2000(const Lab& first, const Lab& second) {
  const double c1 = std::hypot(first.a, first.b), c2 = std::hypot(second.a, second.b);
  const double c_mean7 = std::pow((c1 + c2) / 2, 7);
  // Close to 0.5 for greyish pairs and close to 0 for vivid ones, so a is stretched only where
  // chroma is low.
  const double g = 0.5 * (1 - std::sqrt(c_mean7 / (c_mean7 + std::pow(25.0, 7))));
  const double a1 = (1 + g) * first.a, a2 = (1 + g) * second.a;
  const double cp1 = std::hypot(a1, first.b), cp2 = std::hypot(a2, second.b);
  const double h1 = Hue(first.b, a1), h2 = Hue(second.b, a2);

  const double dl = second.l - first.l;
  const double dc = cp2 - cp1;
  double dh = 0;
  // A grey has no meaningful hue, so with one in the pair the hue difference stays 0.
  if (cp1 * cp2 != 0) {
    dh = h2 - h1;
    // Goes the short way round the circle: from 350 to 10 is -340, which becomes 20.
    if (dh > 180) dh -= 360;
    if (dh < -180) dh += 360;
  }
  const double d_hue = 2 * std::sqrt(cp1 * cp2) * std::sin(Radians(dh / 2));

  const double l_mean = (first.l + second.l) / 2;
  const double cp_mean = (cp1 + cp2) / 2;
  // With a grey, whose hue is 0, this sum is already the other colour's hue and must not be
  // halved.
  double h_mean = h1 + h2;
  if (cp1 * cp2 != 0) {
    if (std::abs(h1 - h2) <= 180) {
      h_mean = (h1 + h2) / 2;
    } else {
      // Averages across 0 when the hues lie more than 180 apart: 350 and 20 give (370 - 360) / 2 =
      // 5, where the plain mean would be 185 on the far side.
      h_mean = (h1 + h2 < 360 ? h1 + h2 + 360 : h1 + h2 - 360) / 2;
    }
  }
  const double t = 1 - 0.17 * std::cos(Radians(h_mean - 30)) +
                   0.24 * std::cos(Radians(2 * h_mean)) + 0.32 * std::cos(Radians(3 * h_mean + 6)) -
                   0.20 * std::cos(Radians(4 * h_mean - 63));
  // Peaks at hue 275 and fades quickly on both sides, so the mixed term with rt matters only among
  // blues.
  const double rotation = 30 * std::exp(-std::pow((h_mean - 275) / 25, 2));
  const double cp_mean7 = std::pow(cp_mean, 7);
  const double rc = 2 * std::sqrt(cp_mean7 / (cp_mean7 + std::pow(25.0, 7)));
  const double l_offset = std::pow(l_mean - 50, 2);
  const double sl = 1 + 0.015 * l_offset / std::sqrt(20 + l_offset);
  const double sc = 1 + 0.045 * cp_mean;
  const double sh = 1 + 0.015 * cp_mean * t;
  const double rt = -std::sin(Radians(2 * rotation)) * rc;

  const double el = dl / sl, ec = dc / sc, eh = d_hue / sh;
  return std::sqrt(el * el + ec * ec + eh * eh + rt * ec * eh);
}

Image MergeCloseColors(Image image, double least_difference) {
  std::map<uint32_t, int> counts;
  std::map<uint32_t, Color32> examples;
  for (const Color32 pixel : image.pixels) {
    ++counts[Rgb(pixel)];
    examples.emplace(Rgb(pixel), pixel);
  }
  std::vector<std::pair<uint32_t, int>> by_use(counts.begin(), counts.end());
  // The commonest first; among equals, in the order of their values, so that a picture always gives
  // the same result.
  std::ranges::stable_sort(by_use, std::greater(), &std::pair<uint32_t, int>::second);

  struct Kept {
    Color32 color;
    Lab lab;
  };
  std::vector<Kept> kept;
  std::map<uint32_t, Color32> replacement;
  // A colour either joins the nearest kept one or is kept itself. Replacements point only at kept
  // colours, so they never chain, and each lies within least_difference of its target.
  for (const auto& [rgb, count] : by_use) {
    const Color32 color = examples.at(rgb);
    const Lab lab = ToLab(color);
    const Kept* nearest = nullptr;
    // Starting from the limit lets only smaller differences count; with a limit of 0 nothing
    // merges.
    double nearest_difference = least_difference;
    for (const Kept& other : kept) {
      const double difference = Ciede2000(lab, other.lab);
      if (difference >= nearest_difference) continue;
      nearest = &other;
      nearest_difference = difference;
    }
    if (nearest) {
      replacement[rgb] = nearest->color;
    } else {
      kept.push_back({color, lab});
    }
  }

  for (Color32& pixel : image.pixels) {
    const auto found = replacement.find(Rgb(pixel));
    if (found == replacement.end()) continue;
    pixel = {found->second.r, found->second.g, found->second.b, pixel.a};
  }
  return image;
}

}  // namespace lumora
