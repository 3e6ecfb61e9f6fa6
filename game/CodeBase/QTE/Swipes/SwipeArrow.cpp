/*
 * Init fills in the arrow, activates it and starts a tween that carries it to its end x. From then
 * on the tween's callbacks keep the stored x current and remove the arrow on arrival, unless a
 * resolve call ends it sooner.
 */
#include "CodeBase/QTE/Swipes/SwipeArrow.h"

#include "engine/GameObject.h"
#include "engine/tween/Tweens.h"

namespace CodeBase {

void SwipeArrow::OnAttach() {
  rect = GetComponent<engine::ui::RectTransform>();
  image = GetComponent<engine::ui::Image>();
  if (engine::ui::Image* img = image.Get()) img->raycastTarget = false;
}

void SwipeArrow::Init(Dir dir, engine::Vec2 localStart, float endX, float initialSpeed, std::uint32_t sessionId,
                      const std::string& sprite, engine::Color color) {
  if (!rect.Get()) rect = GetComponent<engine::ui::RectTransform>();
  if (!image.Get()) image = GetComponent<engine::ui::Image>();

  // Set before the tween's first step, so X is right from the start.
  _x = localStart.x;
  direction_ = dir;
  sessionId_ = sessionId;
  resolved_ = false;
  engine::ui::RectTransform* rt = rect.Get();
  if (rt) rt->SetAnchoredPosition(localStart);

  if (engine::ui::Image* img = image.Get()) {
    img->sprite = sprite;
    img->color = color;
    img->raycastTarget = false;
  }

  Owner().SetActive(true);
  // The object may have been destroyed by a hook its activation ran.
  if (IsDestroyed() || !rt) return;

  _tween = engine::Tweens::MoveLocalX(Owner(), endX, initialSpeed);
  // Speed based makes the tween's last argument a speed in units per second, not a duration. The
  // link ties the tween to the owner, as its callbacks capture this object.
  _tween.SetSpeedBased()
      .SetEase(engine::Ease::Linear)
      .SetDomain(engine::TimeDomain::Game)
      .LinkTo(&Owner())
      .OnUpdate([this] {
        if (engine::ui::RectTransform* r = rect.Get()) _x = r->AnchoredPosition().x;
      })
      .OnComplete([this] {
        if (!resolved_) ResolveKill();
      });
}

void SwipeArrow::ScaleSpeed(float factor) {
  // Factors build up: two calls with 1.1 give 1.21 times the initial speed.
  if (_tween.IsActive()) _tween.SetTimeScale(_tween.TimeScale() * factor);
}

void SwipeArrow::ResolveHit() { Resolve(); }

void SwipeArrow::ResolveKill() { Resolve(); }

void SwipeArrow::Resolve() {
  // Marked first, so the completion callback cannot resolve the arrow again.
  resolved_ = true;
  if (_tween.IsActive()) _tween.Kill();
  if (!Owner().IsDestroyed()) engine::Destroy(&Owner());
}

}  // namespace CodeBase
