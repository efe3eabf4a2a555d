/*
 * Builds a voxel model by running a recipe's lines in order on a sparse grid. Each solid is
 * sampled at whole coordinates, copied by its symmetry, and then added, painted or carved voxel by
 * voxel. Order matters: a later line overrides an earlier one, and a colour must be declared
 * before a line names it. Only at the end is the grid moved to start at 0.
 */
#include "pack/models/sculpt.h"

#include <array>
#include <glm/common.hpp>
#include <map>

#include "pack/models/solids.h"

namespace lumora::pack {
namespace {

using glm::ivec3;

// Keeps every extent within the one byte that a .vox file has for a coordinate.
constexpr float kReach = 127;

enum class Action { Add, Paint, Carve };
enum class Symmetry { None, Both, Around };

// Mirrors at x = 0 or makes quarter turns about the y axis: Around takes (2, 0, 1) to (1, 0, -2),
// (-2, 0, -1) and (-1, 0, 2) as well. Points on the axis come out repeatedly, which does no harm
// because Set gives the same result twice.
std::vector<ivec3> Copies(ivec3 p, Symmetry symmetry) {
  switch (symmetry) {
    case Symmetry::Both: return {p, {-p.x, p.y, p.z}};
    case Symmetry::Around: return {p, {p.z, p.y, -p.x}, {-p.x, p.y, -p.z}, {-p.z, p.y, p.x}};
    default: return {p};
  }
}

// Only whole coordinates count, so bounds of 0.5 and 2.5 give 1 and 2. Whatever lies beyond
// `kReach` is cut off without an error.
std::vector<ivec3> VoxelsOf(const Solid& solid) {
  const ivec3 low(glm::ceil(glm::max(solid.low, -kReach)));
  const ivec3 high(glm::floor(glm::min(solid.high, kReach)));
  std::vector<ivec3> voxels;
  for (int x = low.x; x <= high.x; ++x) {
    for (int y = low.y; y <= high.y; ++y) {
      for (int z = low.z; z <= high.z; ++z) {
        if (solid.contains({x, y, z})) voxels.emplace_back(x, y, z);
      }
    }
  }
  return voxels;
}

class Sculpture {
 public:
  // `colour NAME #RRGGBB`, or `[both | around] (NAME | paint NAME | carve) SOLID`.
  void Apply(RecipeLine& line) {
    if (line.Accept("colour")) {
      colors_.push_back({line.Word(), line.HexColor()});
      return;
    }
    const Symmetry symmetry = line.Accept("both")     ? Symmetry::Both
                              : line.Accept("around") ? Symmetry::Around
                                                      : Symmetry::None;
    const Action action = line.Accept("carve")   ? Action::Carve
                          : line.Accept("paint") ? Action::Paint
                                                 : Action::Add;
    // OneOf refers to an element of `colors_` itself, so the difference of addresses is its index.
    // Carving names no colour, and Set ignores the 0.
    const int color = action == Action::Carve ? 0 : int(&line.OneOf(colors_) - colors_.data());
    for (const ivec3 voxel : VoxelsOf(ReadSolid(line))) {
      for (const ivec3 copy : Copies(voxel, symmetry)) Set(copy, action, color);
    }
  }

  bool Empty() const { return voxels_.empty(); }

  Model ToModel() const {
    Model model;
    for (const NamedColor& named : colors_) model.colors.push_back(named.color);
    ivec3 low(kReach);
    for (const auto& [key, color] : voxels_) {
      // Recipes count z towards the viewer, the game away.
      model.voxels.push_back({{key[0], key[1], -key[2]}, color});
      low = glm::min(low, model.voxels.back().position);
    }
    for (Model::Voxel& voxel : model.voxels) {
      // With x from -3 to 4, `low.x` is -3, the positions become 0 to 7 and the size 8.
      voxel.position -= low;
      model.size = glm::max(model.size, voxel.position + 1);
    }
    return model;
  }

 private:
  struct NamedColor {
    std::string name;
    Color32 color;
  };

  // Painting changes only voxels that exist, while adding also recolours those already there.
  void Set(ivec3 p, Action action, int color) {
    const std::array key{p.x, p.y, p.z};
    if (action == Action::Carve) {
      voxels_.erase(key);
    } else if (action == Action::Add || voxels_.contains(key)) {
      voxels_[key] = color;
    }
  }

  std::vector<NamedColor> colors_;
  // An array as key, because glm vectors have no `<`. The voxels come out sorted by x, y, z,
  // whatever the order of the recipe.
  std::map<std::array<int, 3>, int> voxels_;
};

}  // namespace

Model Sculpt(const std::filesystem::path& recipe) {
  Sculpture sculpture;
  for (RecipeLine& line : ReadRecipe(recipe)) {
    sculpture.Apply(line);
    line.ExpectEnd();
  }
  // Also reached when a recipe only declares colours or carves everything away.
  if (sculpture.Empty()) throw std::runtime_error(recipe.string() + ": the model is empty");
  return sculpture.ToModel();
}

}  // namespace lumora::pack
