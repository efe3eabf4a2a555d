#include "data/records/cash_image_3d.h"

namespace lumora {

bool CashImage3D::IsReadable() const { return AsText(vox).starts_with("VOX "); }

SerializableVector3 CashImage3D::Position() { return {0, 0, 0}; }

SerializableQuaternion CashImage3D::Rotation() {
  const Quat rotation = Euler(22, -35, 0);
  return {rotation.x, rotation.y, rotation.z, rotation.w};
}

}  // namespace lumora
