/*
 * Holds material slots, each pairing a shared material with a block of colour overrides. On
 * reading, an override wins over the material, and a colour the material lacks comes back as a
 * default Color. Setting a material grows the slot list when needed, while a block for a slot that
 * does not exist is ignored.
 */
#include "engine/render/Renderer.h"

namespace engine {

std::shared_ptr<Material> Renderer::SharedMaterial(std::size_t slot) const {
  return slot < materials_.size() ? materials_[slot].material : nullptr;
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> m, std::size_t slot) {
  if (slot >= materials_.size()) materials_.resize(slot + 1);
  // The slot keeps its block, so earlier overrides still apply wherever the new material has the
  // same colour.
  materials_[slot].material = std::move(m);
}

bool Renderer::HasProperty(std::string_view property, std::size_t slot) const {
  auto m = SharedMaterial(slot);
  return m && m->HasProperty(property);
}

void Renderer::GetPropertyBlock(MaterialPropertyBlock& block, std::size_t slot) const {
  block = slot < materials_.size() ? materials_[slot].block : MaterialPropertyBlock{};
}

void Renderer::SetPropertyBlock(const MaterialPropertyBlock& block, std::size_t slot) {
  if (slot >= materials_.size()) return;
  // Only colours the slot's material has are kept: a write to a missing one changes nothing.
  MaterialPropertyBlock kept;
  for (const auto& [name, color] : block.Colors())
    if (HasProperty(name, slot)) kept.SetColor(name, color);
  materials_[slot].block = std::move(kept);
}

Color Renderer::GetColor(std::string_view property, std::size_t slot) const {
  if (!HasProperty(property, slot)) return Color{};
  // HasProperty has already established that the slot exists and its material is not null.
  const Slot& s = materials_[slot];
  return s.block.HasColor(property) ? s.block.GetColor(property) : s.material->GetColor(property);
}

Color Renderer::Tint() const {
  if (HasProperty("_Color")) return GetColor("_Color");
  if (HasProperty("_BaseColor")) return GetColor("_BaseColor");
  return Color{};
}

}  // namespace engine
