/*
 * Spawns a floating score that rises, fades and then destroys itself, so the caller keeps no
 * handle to it. Placement must come before Float, which takes the current position as the start of
 * the rise.
 */
#include "CodeBase/Gameplay/Like_FX.h"

#include "CodeBase/Infrastructure/DataExtentions.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"

namespace CodeBase {

void Like_FX::Spawn(const engine::Prefab& fxTemplate, engine::GameObject* parent, engine::Vec3 position, int score) {
  if (!fxTemplate.IsSet()) {
    engine::Log::WarningOnce("Like_FX-no-template", "Like_FX.Spawn: no template");
    return;
  }
  Like_FX* fx = engine::Instantiate<Like_FX>(fxTemplate, parent);
  if (!fx) return;
  engine::GameObject& copy = fx->Owner();
  copy.SetPosition(position);
  copy.SetLocalRotation(0);
  copy.SetLocalScale({1, 1, 1});
  fx->SetScore(score);
  fx->Float();
}

void Like_FX::SetScore(int score) {
  if (engine::ui::Text* text = _scoreText.Get()) text->text = DataExtentions::ToCounter(score);
}

void Like_FX::Float() {
  engine::GameObject& obj = Owner();
  const engine::Vec3 from = obj.Position();
  // The completion handler holds a checked reference instead of a raw pointer, so it does nothing
  // if the component has gone by then.
  engine::Ref<Like_FX> self(this);
  engine::Tweens::Move(obj, {from.x, from.y + kRise, from.z}, kFloatSeconds)
      .SetEase(engine::Ease::OutQuad)
      .LinkTo(&obj)
      .OnComplete([self] {
        if (Like_FX* fx = self.Get()) fx->DestroyLike();
      });
  // The fade lasts as long as the rise, so the number is fully transparent when the object goes.
  // Removal hangs on the rise alone and so happens without a label too.
  if (engine::ui::Text* text = _scoreText.Get())
    engine::UiTweens::Fade(*text, 0, kFloatSeconds).SetEase(engine::Ease::InQuad).LinkTo(&obj);
}

void Like_FX::DestroyLike() { engine::Destroy(&Owner()); }

}  // namespace CodeBase
