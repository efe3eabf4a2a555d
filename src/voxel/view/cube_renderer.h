#pragma once

#include "engine/render/camera.h"
#include "voxel/model/vox_cubes.h"
#include "voxel/view/number_sheet.h"

namespace lumora {

// Draws the cubes for one camera, in one batch.
//
// The mesh holds only the open faces that are turned to the camera, from far to near. So the shader
// can blend their rims, which smooths every edge without multisampling. Both the faces and their
// order change only when the view's direction passes into another octant.
class CubeRenderer : public Drawable {
 public:
  // Without `numbers` the cubes are plain: no number, highlight or flash.
  void Show(VoxCubes& cubes, std::optional<NumberSheet> numbers);
  void Draw(const DrawContext& context) override;

  Ref<Camera> camera;

 private:
  // The quads of one cube.
  struct Span {
    uint32_t first = 0, count = 0;
  };

  void BuildMesh();
  Quad MakeFace(const VoxCubeItem& cube, int axis) const;
  void ApplyLook(const VoxCubeItem& cube, Quad& face) const;
  void Refresh(size_t index);

  Ref<VoxCubes> cubes_;
  bool plain_ = true;
  Material material_{"Custom/3DColour"};
  Mesh mesh_;
  std::vector<Span> spans_;
  // Along each axis, the step towards the camera that the mesh was built for.
  IVec3 facing_{0};
};

}  // namespace lumora
