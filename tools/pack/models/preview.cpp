/*
 * Draws a voxel model as a square picture by painting whole cubes from the farthest to the
 * nearest, so that near ones cover far ones without a depth buffer. RenderPreview turns the voxels
 * into the camera's axes, sorts them and fills three slanted faces for each. The canvas has twice
 * the final side, and shrinking it at the end smooths the edges.
 */
#include "pack/models/preview.h"

#include <glm/gtc/matrix_transform.hpp>
#include <limits>

#include "engine/image/transform.h"
#include "pack/pictures/pixel_art.h"

namespace lumora::pack {
namespace {

using glm::vec2;
using glm::vec3;

constexpr int kSide = 400;
constexpr int kCanvasSide = 2 * kSide;
constexpr float kPitch = 22, kYaw = -35;  // The game's opening camera, in degrees.
constexpr float kSeamWidth = 0.06f;
constexpr float kSeamLight = 0.9f;

struct Face {
  vec3 corner, u, v;
  float light;
};

// The top, the front and the right of a unit cube: all that this camera sees.
constexpr Face kFaces[] = {{{0, 1, 0}, {1, 0, 0}, {0, 0, 1}, 1.f},
                           {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, 0.88f},
                           {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}, 0.72f}};

// Yaw and pitch together place the camera; the transpose of a rotation is its inverse, so the
// result takes the model's axes to the camera's.
glm::mat3 ViewRotation() {
  const glm::mat4 yaw = glm::rotate(glm::mat4(1), glm::radians(kYaw), {0, 1, 0});
  return glm::transpose(glm::mat3(glm::rotate(yaw, glm::radians(kPitch), {1, 0, 0})));
}

void FillParallelogram(Image& canvas, vec2 corner, vec2 u, vec2 v, Color32 fill, Color32 seam) {
  // Turns an offset in pixels into shares of `u` and `v`, which makes any slanted face a unit
  // square. `inside` below is then the distance to the nearest edge, negative outside.
  const glm::mat2 to_face = glm::inverse(glm::mat2(u, v));
  const glm::ivec2 low(corner + glm::min(u, 0.f) + glm::min(v, 0.f));
  const glm::ivec2 high(corner + glm::max(u, 0.f) + glm::max(v, 0.f));
  for (int y = low.y; y <= high.y; ++y) {
    for (int x = low.x; x <= high.x; ++x) {
      const vec2 off_centre = glm::abs(to_face * (vec2(x, y) + 0.5f - corner) - 0.5f);
      const float inside = 0.5f - std::max(off_centre.x, off_centre.y);
      if (inside > -1e-3f) canvas.At(x, y) = inside < kSeamWidth ? seam : fill;
    }
  }
}

Color32 Lit(Color32 color, float light) { return Lerp(kBlack, Color::From(color), light).To32(); }

}  // namespace

Image RenderPreview(const Model& model) {
  struct Cube {
    vec3 corner;  // In the camera's axes.
    Color32 color;
  };
  const glm::mat3 view = ViewRotation();
  std::vector<Cube> cubes;
  vec2 low(std::numeric_limits<float>::max()), high = -low;
  for (const Model::Voxel& voxel : model.voxels) {
    cubes.push_back({view * vec3(voxel.position), model.colors[voxel.color]});
    const vec2 centre(view * (vec3(voxel.position) + 0.5f));
    // A unit cube's corners lie at most 0.87 from its centre, so a margin of 1 keeps the faces on
    // the canvas; FillParallelogram checks no bounds.
    low = glm::min(low, centre - 1.f);
    high = glm::max(high, centre + 1.f);
  }
  // Larger z is farther. Corners sort as centres would, since both differ by the same offset in
  // each cube.
  std::ranges::stable_sort(cubes, std::greater(), [](const Cube& cube) { return cube.corner.z; });

  // A single voxel spans 2 units, which gives 800 / 2 = 400 pixels a unit.
  const float scale = kCanvasSide / std::max(high.x - low.x, high.y - low.y);
  const vec2 origin = kCanvasSide / 2.f - scale * (low + high) / 2.f;
  Image canvas(kCanvasSide, kCanvasSide, kBackground);
  for (const Cube& cube : cubes) {
    for (const Face& face : kFaces) {
      FillParallelogram(canvas, origin + scale * vec2(cube.corner + view * face.corner),
                        scale * vec2(view * face.u), scale * vec2(view * face.v),
                        Lit(cube.color, face.light), Lit(cube.color, face.light * kSeamLight));
    }
  }
  return ResizeArea(canvas, kSide, kSide);
}

}  // namespace lumora::pack
