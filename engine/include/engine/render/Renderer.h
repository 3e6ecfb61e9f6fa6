#pragma once
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/render/Material.h"

namespace engine {

struct DrawList;

// Where a world or canvas object's local points land on the screen.
struct DrawProjection {
  Vec2 offset{};   // screen = world * scale + offset
  float scale = 1;
  Vec2 ToScreen(Vec2 world) const { return {world.x * scale + offset.x, world.y * scale + offset.y}; }
};

// Base of what draws in the room. Each material slot has a shared material and this renderer's
// own override block: read it, set colours, write it back. Colours the slot's material lacks
// read opaque white and writes to them are ignored; the shared material never changes.
class Renderer : public Component {
 public:
  int sortingOrder = 0;

  std::size_t MaterialCount() const { return materials_.size(); }
  std::shared_ptr<Material> SharedMaterial(std::size_t slot = 0) const;
  void SetSharedMaterial(std::shared_ptr<Material> m, std::size_t slot = 0);
  bool HasProperty(std::string_view property, std::size_t slot = 0) const;

  void GetPropertyBlock(MaterialPropertyBlock& block, std::size_t slot = 0) const;
  void SetPropertyBlock(const MaterialPropertyBlock& block, std::size_t slot = 0);
  // Shared colour with this renderer's override on top; opaque white when the material lacks it.
  Color GetColor(std::string_view property, std::size_t slot = 0) const;
  // "_Color", else "_BaseColor", of slot 0; opaque white when neither exists.
  Color Tint() const;

  virtual void Draw(DrawList& out, const DrawProjection& projection) const = 0;

 private:
  struct Slot {
    std::shared_ptr<Material> material;
    MaterialPropertyBlock block;
  };
  std::vector<Slot> materials_;
};

}  // namespace engine
