/*
 * Launches a note along a random slanted path each time it is enabled, with all its motions in one
 * sequence. Play resets the look, draws angle, speed and starting tilt, then builds the sequence;
 * completion destroys the object, and disabling kills the sequence.
 */
#include "CodeBase/Tweens/FloatingNoteUI.h"

#include <cmath>
#include <numbers>

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/tween/UiTweens.h"

namespace CodeBase {

void FloatingNoteUI::OnEnable() { Play(); }

void FloatingNoteUI::OnDisable() {
  if (seq.IsActive()) seq.Kill();
}

bool FloatingNoteUI::TravelsRightOrUp(float angleFromUp) {
  // The direction is (cos(90 + a), sin(90 + a)); its x is >= 0 exactly when 90 + a lies within
  // ±90 of 0 after wrapping into (-180, 180].
  double heading = std::fmod(90.0 + static_cast<double>(angleFromUp), 360.0);
  // fmod leaves a value strictly between -360 and 360, so one correction is enough. An angle of
  // 200 gives 290, then -70, which is rightward; 25 gives 115, which is leftward.
  if (heading > 180) heading -= 360;
  if (heading <= -180) heading += 360;
  return std::fabs(heading) <= 90.0;
}

void FloatingNoteUI::Play() {
  if (seq.IsActive()) seq.Kill();
  engine::ui::RectTransform* rect = rt.Get();
  engine::ui::CanvasGroup* group = cg.Get();
  if (!rect || !group) return;  // a note is made with its rectangle and group

  group->SetAlpha(0);
  Owner().SetLocalScale({startScale, startScale, startScale});
  engine::Vec2 p0 = rect->AnchoredPosition();

  engine::Random& rng = engine::Random::Shared();
  float a = rng.Range(horizontalAngleRange.x, horizontalAngleRange.y);
  float v = rng.Range(speedRange.x, speedRange.y);
  float r0 = rng.Range(-randomStartRotation, randomStartRotation);
  // The angle is measured from straight up, so 90 degrees are added before converting to radians.
  float rad = (90.0f + a) * std::numbers::pi_v<float> / 180.0f;
  engine::Vec2 d{std::cos(rad), std::sin(rad)};
  Owner().SetLocalRotation(r0);

  float turnTo = TravelsRightOrUp(a) ? r0 + rotateBy : r0 - rotateBy;
  // With the default values the fade-out starts at 1.4 * 0.75 = 1.05 seconds and takes the
  // remaining 0.35.
  float fadeOutStart = lifetime * engine::Clamp01(fadeOutAt);

  seq = engine::Tweens::NewSequence();
  seq.LinkTo(&Owner());
  // The speed sets the distance: 170 over 1.4 seconds travels 238 units, and moveEase spreads that
  // over the time.
  seq.Join(engine::UiTweens::AnchorPos(*rect, p0 + d * v * lifetime, lifetime).SetEase(moveEase))
      .Join(engine::Tweens::RotateLocal(Owner(), turnTo, lifetime).SetEase(engine::Ease::Linear))
      .Insert(0, engine::UiTweens::Fade(*group, 1, 0.15f).SetEase(engine::Ease::OutQuad))
      .Insert(fadeOutStart, engine::UiTweens::Fade(*group, 0, lifetime - fadeOutStart).SetEase(fadeEase))
      .Join(engine::Tweens::Scale(Owner(), endScale, lifetime).SetEase(scaleEase));
  engine::Ref<engine::GameObject> self(&Owner());
  seq.OnComplete([self] { engine::Destroy(self.Get()); });
}

}  // namespace CodeBase
