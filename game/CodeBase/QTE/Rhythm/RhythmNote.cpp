/*
 * Init places the note and clears its resolved mark, Tick lowers it, and either resolve call marks
 * it and destroys its object.
 */
#include "CodeBase/QTE/Rhythm/RhythmNote.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/ui/Image.h"

namespace CodeBase {

void RhythmNote::Awake() {
  _rt = GetComponent<engine::ui::RectTransform>();
  if (auto* image = GetComponent<engine::ui::Image>()) image->raycastTarget = false;
}

float RhythmNote::Y() const {
  const engine::ui::RectTransform* rt = _rt.Get();
  return rt ? rt->AnchoredPosition().y : 0.0f;
}

void RhythmNote::Init(int lane, engine::Vec2 startPos, float targetY, float speed, std::uint32_t sessionId) {
  // Covers a note initialised before Awake has taken the rectangle.
  if (!_rt.Get()) _rt = GetComponent<engine::ui::RectTransform>();
  laneIndex_ = lane;
  sessionId_ = sessionId;
  if (engine::ui::RectTransform* rt = _rt.Get()) rt->SetAnchoredPosition(startPos);
  _targetY = targetY;
  _speed = speed;
  resolved_ = false;
}

float RhythmNote::Tick(float dt) {
  engine::ui::RectTransform* rt = _rt.Get();
  if (!rt) return 0;
  engine::Vec2 p = rt->AnchoredPosition();
  // At speed 650 a step of 0.02 seconds lowers the note by 13 units.
  p.y -= _speed * dt;
  rt->SetAnchoredPosition(p);
  return p.y;
}

float RhythmNote::DistanceToTarget() const { return std::abs(Y() - TargetY()); }

void RhythmNote::ResolveHit() { Resolve(); }

void RhythmNote::ResolveKill() { Resolve(); }

void RhythmNote::Resolve() {
  if (resolved_) return;
  // Marked before destruction, so the game's loops skip the note if its reference still resolves.
  resolved_ = true;
  if (!Owner().IsDestroyed()) engine::Destroy(&Owner());
}

}  // namespace CodeBase
