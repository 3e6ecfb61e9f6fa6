#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

namespace CodeBase {

// A yo-yo pulse of an image's alpha between maxA and minA while enabled.
class ImageFadeTweenComponent : public engine::Component {
 public:
  engine::Ref<engine::ui::Image> img;
  float minA = 0.2f;
  float maxA = 1;
  float cycleSeconds = 1;  // there and back
  bool unscaledTime = false;
  bool infinite = true;
  int cycles = 3;  // plays when not endless; each play is one direction
  engine::Tween t;

  void OnEnable() override;
  void OnDisable() override;
  // Bound in the scene.
  void RestartTween();

 private:
  void StartPulse();
};

}  // namespace CodeBase
