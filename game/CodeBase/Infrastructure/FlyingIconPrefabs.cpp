#include "CodeBase/Infrastructure/FlyingIconPrefabs.h"

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace CodeBase {

namespace {

// A bare icon: the coin flight places, moves and destroys it.
engine::Prefab IconPrefab(std::string name, std::string sprite) {
  engine::Prefab p;
  p.name = name;
  p.build = [name, sprite](engine::GameObject* parent) -> engine::GameObject& {
    auto& rect = engine::ui::RectTransform::Create(name, parent);
    rect.SetSizeDelta({96, 96});
    auto& image = rect.Owner().AddComponent<engine::ui::Image>();
    image.sprite = sprite;
    image.raycastTarget = false;  // flying icons never take a press
    return rect.Owner();
  };
  return p;
}

}  // namespace

engine::Prefab MoneyEffectPrefab() { return IconPrefab("MoneyEffect", "icon_money"); }
engine::Prefab CoinsEffectPrefab() { return IconPrefab("CoinsEffect", "icon_coin"); }

}  // namespace CodeBase
