/*
 * Keeps a shader's name with a short list of named values, searched in order. Setters go through
 * Slot, which adds a missing name; getters go through Find and add nothing.
 */
#include "engine/render/material.h"

namespace lumora {

MaterialPtr Material::Make(std::string shader) {
  return std::make_shared<Material>(std::move(shader));
}

// An unset vector reads as 0, so the scale has to be stored from the start.
Material::Material(std::string shader) : shader_(std::move(shader)) { SetTextureScale({1, 1}); }

const Material::Property* Material::Find(std::string_view name) const {
  for (const Property& property : properties_) {
    if (property.name == name) return &property;
  }
  return nullptr;
}

void Material::SetTexture(std::string_view name, TexturePtr texture) {
  Slot(name).texture = std::move(texture);
}

float Material::GetFloat(std::string_view name) const {
  const Property* property = Find(name);
  return property ? property->value.x : 0;
}

TexturePtr Material::GetTexture(std::string_view name) const {
  const Property* property = Find(name);
  return property ? property->texture : nullptr;
}

Material::Property& Material::Slot(std::string_view name) {
  if (const Property* property = Find(name)) return properties_[property - properties_.data()];
  // Growing the vector may move its elements, so a pointer from Find holds only until a new name
  // is added.
  return properties_.emplace_back(Property{std::string(name)});
}

}  // namespace lumora
