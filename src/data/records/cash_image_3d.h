#pragma once

#include <map>

#include "data/records/cash_image.h"
#include "data/records/serializable_values.h"

namespace lumora {

struct MVMainChunk;

// The cached form of a 3D picture: its ".vox" file, and what is worked out from it at each load.
struct CashImage3D {
  CashImage3D() = default;
  explicit CashImage3D(CashImage file) : vox(std::move(file.Bytes)) {}

  // Works out the counts and the camera size, once the model's cubes are built.
  void Init(const MVMainChunk& model);

  const Bytes& Vox() const { return vox; }
  std::map<int, int>& ColorsCount() { return colorCount; }
  int64_t CubesCount() const { return MaxVisibleCount; }
  // Only a readable model is cached or handed out.
  bool IsReadable() const;

  // Where the camera starts, the same for every model.
  static SerializableVector3 Position();
  static SerializableQuaternion Rotation();

  static void Describe(auto& stored) {
    stored.Named("CashImage3D");
    stored("vox", &CashImage3D::vox);
    stored("MaxVisibleCount", &CashImage3D::MaxVisibleCount);
    stored("colorCount", &CashImage3D::colorCount);
    stored("CamSize", &CashImage3D::CamSize);
  }

  Bytes vox;
  int64_t MaxVisibleCount = 0;
  // Colour number, from 1, to the cubes of that number still to colour.
  std::map<int, int> colorCount;
  // The model's diagonal in cells.
  float CamSize = 0;
};

}  // namespace lumora
