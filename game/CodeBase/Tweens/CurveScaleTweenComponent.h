#pragma once
#include "engine/AnimationCurve.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/ui/RectTransform.h"

namespace CodeBase {

// Grows or shrinks a UI rectangle once by a curve of its first-frame size.
class CurveScaleTweenComponent : public engine::Component {
 public:
  engine::Ref<engine::ui::RectTransform> targetImage;
  float duration = 1;
  engine::AnimationCurve sizeCurve;
  engine::Vec2 baseSize{};

  void Start() override;
  void AnimateByCurve();
};

}  // namespace CodeBase
