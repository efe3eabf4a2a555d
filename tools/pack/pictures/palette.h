#pragma once

#include <glm/vec3.hpp>
#include <map>
#include <vector>

#include "engine/core/color.h"

namespace lumora::pack {

// A colour's place in a space where distance is how different two colours look.
glm::vec3 Perceived(Color32 color);

// Pure white is never coloured and near-white is lost on the page, so the lightest tones are
// pressed down to a light grey.
Color32 Paintable(Color32 color);

// How much each colour matters to a picture.
using Histogram = std::map<Color32, float>;

// A few of a picture's own colours, never mixtures, that a player can tell apart.
class Palette {
 public:
  Palette(const Histogram& histogram, int max_colors);

  int Size() const { return int(swatches_.size()); }
  Color32 operator[](int index) const { return swatches_[index].color; }
  int Nearest(glm::vec3 perceived) const;

 private:
  struct Swatch {
    Color32 color;
    glm::vec3 perceived;
    float weight;
  };

  void MergeLeastMissed();

  std::vector<Swatch> swatches_;
};

}  // namespace lumora::pack
