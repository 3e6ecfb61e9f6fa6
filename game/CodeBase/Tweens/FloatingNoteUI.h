#pragma once
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace CodeBase {

// One floating note: drifts up at a slant, tilts, fades in and out, grows, then destroys itself.
class FloatingNoteUI : public engine::Component {
 public:
  engine::Vec2 speedRange{120, 220};
  engine::Vec2 horizontalAngleRange{-25, 25};
  float lifetime = 1.4f;
  engine::Ease moveEase = engine::Ease::OutQuad;
  float startScale = 0.6f;
  float endScale = 1.1f;
  engine::Ease scaleEase = engine::Ease::OutQuad;
  float fadeOutAt = 0.75f;
  engine::Ease fadeEase = engine::Ease::InQuad;
  float randomStartRotation = 15;
  float rotateBy = 30;
  engine::Ref<engine::ui::Image> img;
  engine::Ref<engine::ui::RectTransform> rt;
  engine::Ref<engine::ui::CanvasGroup> cg;
  engine::Sequence seq;

  void OnEnable() override;
  void OnDisable() override;
  void Play();

  // The turn's sign from the angle off straight up: rightward or straight up turns by +rotateBy.
  // Decided on the angle itself, since cos(90°) in floats is a hair below zero.
  static bool TravelsRightOrUp(float angleFromUp);
};

}  // namespace CodeBase
