#pragma once

#include "engine/render/material.h"

namespace lumora {

// Makes a material's shader current, compiling it on first use, and sets its uniforms. `matrix`
// goes to "_Matrix"; `main_texture`, when given, stands in for the material's "_MainTex".
void UseMaterial(const Material& material, Texture* main_texture, const Mat4& matrix);

}  // namespace lumora
