/*
 * Finds the cube that a ray meets and keeps each cube's coloured and flashing state. Pick shifts
 * the ray into the grid's space, walks it to the first filled cell and looks that cell up among
 * the ordered items; the index it gives is what TochCubeItem takes. Changes of state are announced
 * through OnLookChanged after they are made.
 */
#include "voxel/model/vox_cubes.h"

#include <limits>
#include <tuple>

#include "engine/scene/tween.h"

namespace lumora {
namespace {

constexpr float kFlashSeconds = 0.1f;
constexpr float kNever = std::numeric_limits<float>::infinity();

// The point where a ray enters the box from the origin to `size`, if it does.
std::optional<Vec3> EntryPoint(const Ray& ray, Vec3 size) {
  // These distances bound the stretch of the ray inside the box, and each axis narrows it. From x
  // = -2 at speed 1, a box 4 wide is entered at 2 and left at 6. Starting at 0 leaves out what
  // lies behind the origin.
  float enters = 0, leaves = kNever;
  for (int axis = 0; axis < 3; ++axis) {
    const float from = ray.origin[axis], speed = ray.direction[axis];
    if (speed == 0) {
      if (from < 0 || from >= size[axis]) return std::nullopt;
      continue;
    }
    const float low = -from / speed, high = (size[axis] - from) / speed;
    enters = std::max(enters, std::min(low, high));
    leaves = std::min(leaves, std::max(low, high));
  }
  if (!(enters < leaves)) return std::nullopt;
  return ray.origin + ray.direction * enters;
}

// Steps from cell to cell along a ray given in the grid's own space.
std::optional<IVec3> FirstFilledCell(const MVVoxelChunk& grid, const Ray& ray) {
  const std::optional<Vec3> entry = EntryPoint(ray, grid.size());
  if (!entry) return std::nullopt;

  // An entry on a far face, such as x = 4 in a grid 4 wide, would fall in cell 4, so it is brought
  // back to 3.
  IVec3 cell = glm::clamp(IVec3(*entry), IVec3(0), grid.size() - 1);
  // For each axis, how far along the ray the next wall between cells lies.
  Vec3 next_wall(kNever);
  for (int axis = 0; axis < 3; ++axis) {
    const float speed = ray.direction[axis];
    // From x = 1.25 in cell 1, speed 0.5 reaches the wall at 2 after 1.5, and speed -0.5 the wall
    // at 1 after 0.5.
    if (speed != 0) next_wall[axis] = (float(cell[axis] + (speed > 0)) - (*entry)[axis]) / speed;
  }
  while (grid.Contains(cell)) {
    if (grid.At(cell)) return cell;
    int axis = next_wall.x < next_wall.y ? 0 : 1;
    if (next_wall.z < next_wall[axis]) axis = 2;
    cell[axis] += ray.direction[axis] > 0 ? 1 : -1;
    next_wall[axis] += 1 / std::abs(ray.direction[axis]);
  }
  return std::nullopt;
}

}  // namespace

VoxCubes::VoxCubes(const MVMainChunk& model, std::vector<VoxCubeItem> items)
    : grid_(model.voxelChunk), items_(std::move(items)), _colorSettings(model.palatte) {}

Vec3 VoxCubes::Center(const VoxCubeItem& cube) const {
  // In a grid 4 wide, cell 0 has its centre at -1.5 and cell 3 at 1.5.
  return Vec3(cube.cell) - Vec3(grid_->size()) / 2.f + 0.5f;
}

std::optional<size_t> VoxCubes::Pick(const Ray& ray) const {
  const auto cell =
      FirstFilledCell(*grid_, {ray.origin + Vec3(grid_->size()) / 2.f, ray.direction});
  return cell ? std::optional(IndexAt(*cell)) : std::nullopt;
}

TouchResult VoxCubes::TochCubeItem(size_t index, int selected_number) {
  const VoxCubeItem& cube = items_[index];
  if (cube.isColored) return TouchResult::AlreadyColored;
  if (cube.ColorIndex == selected_number) {
    SetSuccessColorCube(index);
    return TouchResult::Colored;
  }
  // A cube that already flashes is left alone, so it has one delayed reset at a time.
  if (!cube.flash) Flash(index, _colorSettings.GetColorByIndex(selected_number - 1));
  return TouchResult::WrongNumber;
}

void VoxCubes::SetSuccessColorCube(size_t index) {
  items_[index].isColored = true;
  OnLookChanged(index);
}

size_t VoxCubes::IndexAt(IVec3 cell) const {
  const auto before = [](IVec3 a, IVec3 b) {
    return std::tie(a.x, a.y, a.z) < std::tie(b.x, b.y, b.z);
  };
  // This gives the first item not before the cell, which is the cell's own item only when it has
  // one.
  return std::ranges::lower_bound(items_, cell, before, &VoxCubeItem::cell) - items_.begin();
}

void VoxCubes::Flash(size_t index, Color color) {
  items_[index].flash = color.To32();
  OnLookChanged(index);
  Tweens::DelayedCall(this, kFlashSeconds, [this, index] {
    items_[index].flash.reset();
    OnLookChanged(index);
  });
}

}  // namespace lumora
