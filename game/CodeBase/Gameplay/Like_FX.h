#pragma once
// The floating score number the mini-games spawn above the tap that scored: it rises, fades and
// removes itself.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Prefab.h"
#include "engine/Ref.h"
#include "engine/ui/Text.h"

namespace CodeBase {

class Like_FX : public engine::Component {
 public:
  engine::Ref<engine::ui::Text> _scoreText;  // template data

  // A copy of the template under `parent`, at `position` (world, which on the canvas is screen
  // pixels), unrotated and at unit scale, showing `score` and floating away.
  static void Spawn(const engine::Prefab& fxTemplate, engine::GameObject* parent, engine::Vec3 position, int score);
  void SetScore(int score);
  void DestroyLike();

  static constexpr float kRise = 140;         // reference pixels risen while it floats
  static constexpr float kFloatSeconds = 0.8f;

 private:
  void Float();
};

}  // namespace CodeBase
