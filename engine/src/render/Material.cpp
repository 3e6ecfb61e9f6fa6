/*
 * Stores colours by name, for a material and for a block of overrides. Lookups never insert, and a
 * missing name reads as a default Color, so only HasProperty or HasColor can tell an absent colour
 * from a stored default.
 */
#include "engine/render/Material.h"

namespace engine {

bool Material::HasProperty(std::string_view property) const { return colors_.find(property) != colors_.end(); }

Color Material::GetColor(std::string_view property) const {
  auto it = colors_.find(property);
  return it == colors_.end() ? Color{} : it->second;
}

void Material::SetColor(std::string_view property, Color c) { colors_[std::string(property)] = c; }

bool MaterialPropertyBlock::HasColor(std::string_view property) const { return colors_.find(property) != colors_.end(); }

Color MaterialPropertyBlock::GetColor(std::string_view property) const {
  auto it = colors_.find(property);
  return it == colors_.end() ? Color{} : it->second;
}

void MaterialPropertyBlock::SetColor(std::string_view property, Color c) { colors_[std::string(property)] = c; }

}  // namespace engine
