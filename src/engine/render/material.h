#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/texture.h"

namespace lumora {

class Material;
using MaterialPtr = std::shared_ptr<Material>;

// A shader with values for its uniforms. A number that was never set reads as 0 and a texture as
// transparent, but "_MainTex" as white.
class Material {
 public:
  // Either a value or a texture.
  struct Property {
    std::string name;
    Vec4 value{0};
    TexturePtr texture;
  };

  // "Custom/GreyTextureShader" is assets/shaders/grey_texture_shader.frag, with the .vert of the
  // same name or else default.vert.
  static MaterialPtr Make(std::string shader);

  explicit Material(std::string shader);

  const std::string& shader() const { return shader_; }
  const std::vector<Property>& properties() const { return properties_; }
  const Property* Find(std::string_view name) const;

  void SetFloat(std::string_view name, float value) { SetVector(name, {value, 0, 0, 0}); }
  void SetColor(std::string_view name, Color c) { SetVector(name, {c.r, c.g, c.b, c.a}); }
  void SetVector(std::string_view name, Vec4 value) { Slot(name).value = value; }
  void SetTexture(std::string_view name, TexturePtr texture);
  // How often the texture coordinates repeat; (1, 1) at first.
  void SetTextureScale(Vec2 scale) { SetVector("_MainTexScale", {scale, 0, 0}); }

  float GetFloat(std::string_view name) const;
  TexturePtr GetTexture(std::string_view name) const;

  // Defined as a macro in the shader, for costly work that only some draws need: a software
  // renderer runs both sides of a branch.
  std::string keyword;
  bool blends = true;
  // Tests and writes depth, and draws only faces whose corners run clockwise on screen.
  bool solid = false;

 private:
  Property& Slot(std::string_view name);

  std::string shader_;
  std::vector<Property> properties_;
};

}  // namespace lumora
