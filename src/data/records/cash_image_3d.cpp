/*
 * Derives a model's colour counts and camera size, and tests whether its file loads.
 */
#include "data/records/cash_image_3d.h"

#include "voxel/model/mv_importer.h"

namespace lumora {

// The model must have its voxelChunk. Colours are numbered in the order of usedPallate: two
// positions with 10 and 4 cubes give {1: 10, 2: 4} and a total of 14. Counts from an earlier load
// are replaced.
void CashImage3D::Init(const MVMainChunk& model) {
  const IVec3 size = model.voxelChunk->size();
  CamSize = std::sqrt(float(size.x * size.x + size.y * size.y + size.z * size.z));
  MaxVisibleCount = 0;
  colorCount.clear();
  int number = 0;
  for (const int position : model.usedPallate) {
    colorCount[++number] = model.colorCountArray[position];
    MaxVisibleCount += model.colorCountArray[position];
  }
}

bool CashImage3D::IsReadable() const {
  // This parses the whole file at each call.
  const std::optional<MVMainChunk> model = MVImporter::LoadVOXFromData(vox);
  return model && model->voxelChunk;
}

SerializableVector3 CashImage3D::Position() { return {0, 0, 0}; }

SerializableQuaternion CashImage3D::Rotation() {
  const Quat rotation = Euler(22, -35, 0);
  return {rotation.x, rotation.y, rotation.z, rotation.w};
}

}  // namespace lumora
