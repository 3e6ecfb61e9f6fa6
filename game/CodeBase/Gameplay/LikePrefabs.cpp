/*
 * Builds two templates in code: each is a name and a function that creates the object under a
 * given parent and wires its components together. The functions capture nothing, so a template can
 * be returned and used after its maker has ended.
 */
#include "CodeBase/Gameplay/LikePrefabs.h"

#include "CodeBase/Gameplay/Like_FX.h"
#include "CodeBase/Tweens/FollowTweenComponent.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace CodeBase {

engine::Prefab LikeIconPrefab() {
  engine::Prefab p;
  p.name = "LikeIcon";
  p.build = [](engine::GameObject* parent) -> engine::GameObject& {
    auto& rect = engine::ui::RectTransform::Create("LikeIcon", parent);
    rect.SetSizeDelta({80, 80});
    auto& image = rect.Owner().AddComponent<engine::ui::Image>();
    image.sprite = "icon_like";
    image.raycastTarget = false;  // flying icons never take a press
    auto& follow = rect.Owner().AddComponent<FollowTweenComponent>();
    // The tween component is given the rectangle of its own icon, which is therefore what it
    // moves.
    follow._uiElement = &rect;
    return rect.Owner();
  };
  return p;
}

engine::Prefab LikeFxPrefab() {
  engine::Prefab p;
  p.name = "Like_FX";
  p.build = [](engine::GameObject* parent) -> engine::GameObject& {
    auto& rect = engine::ui::RectTransform::Create("Like_FX", parent);
    rect.SetSizeDelta({320, 90});
    auto& text = rect.Owner().AddComponent<engine::ui::Text>();
    text.fontSize = 64;
    text.bold = true;
    text.color = engine::Color::FromHex("#3DA5FF");
    text.raycastTarget = false;
    // A long score stays on one line instead of breaking at the 320-unit width.
    text.wrap = false;
    // Like_FX writes and fades the score through this reference; unset, the object would still
    // rise but show no number.
    rect.Owner().AddComponent<Like_FX>()._scoreText = &text;
    return rect.Owner();
  };
  return p;
}

}  // namespace CodeBase
