#include "CodeBase/Tweens/CurveScaleTweenComponent.h"

#include "engine/tween/Tweens.h"

namespace CodeBase {

void CurveScaleTweenComponent::Start() {
  if (engine::ui::RectTransform* rect = targetImage.Get()) baseSize = rect->SizeDelta();
  AnimateByCurve();
}

void CurveScaleTweenComponent::AnimateByCurve() {
  engine::ui::RectTransform* rect = targetImage.Get();
  if (!rect) return;
  // The run keeps its own copies, so it never reaches back into a destroyed component.
  float length = duration;
  engine::Vec2 size = baseSize;
  engine::Tweens::Float(rect, 0, length, length, [rect, length, size, curve = sizeCurve](float time) {
    // No length means the end of the curve, never a division by zero.
    rect->SetSizeDelta(size * curve.Evaluate(length > 0 ? time / length : 1.0f));
  }).SetEase(engine::Ease::Linear);
}

}  // namespace CodeBase
