/*
 * Turns a cube model into one batch of quads that face the camera. Show binds a model and perhaps
 * a sheet of numbers; Draw rebuilds the mesh when the view passes into another octant and
 * otherwise just updates the shader's inputs. Between rebuilds, a change in one cube's look
 * rewrites that cube's quads alone, which Refresh finds through the spans that BuildMesh recorded.
 */
#include "voxel/view/cube_renderer.h"

#include <numeric>

namespace lumora {
namespace {

// The corners go round the face, so neighbours in this list share an edge.
constexpr IVec2 kCorners[] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};

IVec3 Along(int axis, int length) {
  IVec3 step(0);
  // The axis wraps, so `axis + 1` and `axis + 2` give the two directions within a face: for axis 2
  // they are 0 and 1.
  step[axis % 3] = length;
  return step;
}

// How free of neighbours the corner of a face is, from 0 to 255. `front` is the cell before the
// face, and `u` and `v` lead from there towards the corner.
uint8_t Openness(const MVVoxelChunk& grid, IVec3 front, IVec3 u, IVec3 v) {
  const int sides = bool(grid.At(front + u)) + bool(grid.At(front + v));
  // Two side neighbours close the corner whatever lies diagonally, so they count as three and give
  // 255 - 85 * 3 = 0. One side and the diagonal give 255 - 170 = 85.
  const int crowd = sides == 2 ? 3 : sides + bool(grid.At(front + u + v));
  return uint8_t(255 - 85 * crowd);
}

}  // namespace

void CubeRenderer::Show(VoxCubes& cubes, std::optional<NumberSheet> numbers) {
  cubes_ = cubes;
  cubes.OnLookChanged.Add(this, &CubeRenderer::Refresh);
  plain_ = !numbers;
  if (plain_) return;
  material_.SetTexture("_MainTex", numbers->texture);
  material_.SetFloat("_Columns", float(numbers->columns));
}

void CubeRenderer::Draw(const DrawContext& context) {
  if (!cubes_) return;
  const Vec3 forward = camera->node().LocalToWorld()[2];
  // The visible faces point against the view: a forward of (0.5, -0.7, 0.5) gives (-1, 1, -1).
  const IVec3 facing(forward.x > 0 ? -1 : 1, forward.y > 0 ? -1 : 1, forward.z > 0 ? -1 : 1);
  // The steps are 1 or -1 and `facing_` starts at zero, so the first draw with cubes builds the
  // mesh.
  if (std::exchange(facing_, facing) != facing) BuildMesh();

  material_.SetVector("_Facing", {facing, 0});
  material_.SetVector("_ViewPixels", {context.clip.Size(), 0, 0});
  if (!plain_) {
    material_.keyword = cubes_->depth_fade > 0 ? "NUMBERS" : "";
    material_.SetFloat("_Blend", cubes_->depth_fade);
    material_.SetFloat("_Highlighted", float(cubes_->highlighted_number));
    material_.SetColor("_HighlightColor", cubes_->highlight_color);
  }
  context.list->AddMesh(mesh_, material_, context.matrix, context.clip);
}

void CubeRenderer::BuildMesh() {
  const std::vector<VoxCubeItem>& items = cubes_->items();
  std::vector<uint32_t> far_to_near(items.size());
  std::iota(far_to_near.begin(), far_to_near.end(), 0);
  // A cube can hide only those that lie no nearer along any axis.
  std::ranges::stable_sort(far_to_near, {}, [&](uint32_t index) {
    // With a facing of (-1, 1, 1), cell (2, 0, 1) scores -1 and is drawn before cell (1, 0, 1),
    // which scores 0.
    const IVec3 nearness = items[index].cell * facing_;
    return nearness.x + nearness.y + nearness.z;
  });

  std::vector<Quad> faces;
  faces.reserve(mesh_.quads().size());
  spans_.resize(items.size());
  const MVVoxelChunk& grid = cubes_->grid();
  for (const uint32_t index : far_to_near) {
    const size_t first = faces.size();
    for (int axis = 0; axis < 3; ++axis) {
      const bool is_open = !grid.At(items[index].cell + Along(axis, facing_[axis]));
      if (is_open) faces.push_back(MakeFace(items[index], axis));
    }
    // Spans are stored by item and not by drawing order, because Refresh is given an item's index.
    // A cube with no open face gets a count of 0.
    spans_[index] = {uint32_t(first), uint32_t(faces.size() - first)};
  }
  mesh_.SetQuads(std::move(faces));
}

// The shader's inputs tell what each member of a vertex means.
Quad CubeRenderer::MakeFace(const VoxCubeItem& cube, int axis) const {
  const IVec3 normal = Along(axis, facing_[axis]);
  const Vec3 center = cubes_->Center(cube) + Vec3(normal) / 2.f;
  const MVVoxelChunk& grid = cubes_->grid();
  Quad face;
  for (size_t i = 0; i < face.size(); ++i) {
    const IVec2 corner = kCorners[i];
    const uint8_t openness =
        Openness(grid, cube.cell + normal, Along(axis + 1, corner.x), Along(axis + 2, corner.y));
    // All four vertices carry the face's centre; the corner and its openness are what tell them
    // apart.
    face[i] = {center, corner, {}, {uint8_t(axis), uint8_t(cube.ColorIndex), openness}};
  }
  ApplyLook(cube, face);
  return face;
}

void CubeRenderer::ApplyLook(const VoxCubeItem& cube, Quad& face) const {
  const bool flashes = cube.flash && !cube.isColored && !plain_;
  const Color32 color = flashes ? *cube.flash : cube.Color.To32();
  for (Vertex& vertex : face) {
    // Alpha says whether the colour shows, and `data.a` whether the cube is still uncoloured. So a
    // flash has 255 in both, a coloured cube 255 and 0, and a waiting cube 0 and 255.
    vertex.color = {color.r, color.g, color.b, uint8_t(cube.isColored || flashes ? 255 : 0)};
    vertex.data.a = cube.isColored ? 0 : 255;
  }
}

void CubeRenderer::Refresh(size_t index) {
  // Before the first build there are no quads to mend, and that build reads the current look
  // anyway.
  if (spans_.empty()) return;
  const auto [first, count] = spans_[index];
  for (size_t i = first; i < first + count; ++i) {
    Quad face = mesh_.quads()[i];
    ApplyLook(cubes_->items()[index], face);
    mesh_.SetQuad(i, face);
  }
}

}  // namespace lumora
