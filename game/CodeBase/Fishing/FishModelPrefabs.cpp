/*
 * Walks the shared sprite registry and wraps each matching picture in a named prefab, whose build
 * function creates the model object only when it is called.
 */
#include "CodeBase/Fishing/FishModelPrefabs.h"

#include <string>

#include "engine/render/SpriteRenderer.h"
#include "engine/ui/SpriteRegistry.h"

namespace CodeBase {

std::vector<engine::Prefab> FishModelPrefabs() {
  std::vector<engine::Prefab> out;
  for (const auto& [name, info] : engine::ui::SpriteRegistry::Shared().All()) {
    // Searching from position 0 accepts the prefix only at the start: "fish_a" passes,
    // "big_fish_a" does not.
    if (name.rfind("fish_", 0) != 0) continue;
    // World units are 100 pixels: the picture at its own size.
    const engine::Vec2 size{info.size.x / 100, info.size.y / 100};
    engine::Prefab p;
    p.name = "FishModel/" + name;
    // Name and size are captured by copy because build runs after this loop has ended.
    p.build = [sprite = name, size](engine::GameObject* parent) -> engine::GameObject& {
      auto& obj = engine::GameObject::Create("FishModel", parent);
      auto& renderer = obj.AddComponent<engine::SpriteRenderer>();
      renderer.sprite = sprite;
      renderer.size = size;
      return obj;
    };
    out.push_back(std::move(p));
  }
  return out;
}

}  // namespace CodeBase
