#pragma once

#include "engine/render/camera.h"

namespace lumora {

// The names of the pooled splashes of paint.
inline constexpr char kPaintParticle2D[] = "FX_Smoke_1";
inline constexpr char kPaintParticle3D[] = "FX_Smoke3D_1";

// A splash of that colour. It faces the camera, and is as large on screen at every zoom.
void PlayParticle(const std::string& name, const Camera& camera, Color color, Vec3 position);

}  // namespace lumora
