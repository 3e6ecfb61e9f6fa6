/*
 * Turns a pointer round a dial and scores each tap by its angular distance from a randomly placed
 * wedge. Move advances currentAngle, and HandleInput compares it with the wedge's centre through
 * ZoneNorm, awards the points and has SetupZoneVisual draw the next wedge.
 */
#include "CodeBase/QTE/RadialSliderScoringZone.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Random.h"

namespace CodeBase {

using SliderScoring::Configs::RadialSliderConfig;

const RadialSliderConfig* RadialSliderScoringZone::Config() const {
  return dynamic_cast<const RadialSliderConfig*>(config);
}

void RadialSliderScoringZone::Start() {
  _started = true;
  SetupZoneVisual();
}

void RadialSliderScoringZone::Move() {
  if (!_started || !_isActive || !Config()) return;
  const float dt = static_cast<float>(engine::Engine::Current().Frame().gameDelta);
  // The remainder keeps the angle within one turn: 350 at 120 degrees per second for 0.1 s gives
  // 362, stored as 2.
  currentAngle = std::fmod(currentAngle + currentSpeed * dt, 360.0f);
  if (engine::ui::Image* fill = fillImage.Get()) fill->SetFillAmount(currentAngle / 360);
  // Rotations are counter-clockwise, so the pointer turns clockwise as the angle grows.
  if (engine::ui::RectTransform* p = pointer.Get()) p->Owner().SetLocalRotation(-currentAngle);
}

void RadialSliderScoringZone::SetupZoneVisual() {
  const RadialSliderConfig* cfg = Config();
  if (!cfg) return;
  zoneCenterAngle = engine::Random::Shared().Range(0.0f, 360.0f);
  engine::ui::Image* zone = zoneImage.Get();
  if (!zone) return;
  // A wedge filled clockwise from the bottom, turned so that its centre lies zoneCenterAngle
  // degrees clockwise from the bottom.
  zone->type = engine::ui::ImageType::Filled;
  zone->fillMethod = engine::ui::FillMethod::Radial360;
  zone->SetFillAmount(cfg->goodZoneAngle / 360);
  // A wedge of 60 degrees centred at 90 is rotated by 30 - 90 = -60, so it runs from 60 to 120
  // clockwise.
  zone->Owner().SetLocalRotation(cfg->goodZoneAngle * 0.5f - zoneCenterAngle);
  zone->color.a = 0.45f;
}

float RadialSliderScoringZone::ZoneNorm(float centerAngle, float pointerAngle, float wedgeAngle) {
  float d = centerAngle - pointerAngle;
  // Wraps the difference into one turn before the short way is chosen: centre 10 and pointer 350
  // give -340, then 20, and a 60 degree wedge makes that 20 / 30 = 0.667.
  d = d - std::floor(d / 360) * 360;
  d = engine::Clamp(d, 0, 360);
  if (d > 180) d -= 360;
  return std::fabs(d) / std::max(wedgeAngle * 0.5f, 0.0001f);
}

void RadialSliderScoringZone::HandleInput(const engine::ui::PointerEventData& pointerEventData) {
  const RadialSliderConfig* cfg = Config();
  if (!_started || !_isActive || !cfg) return;
  const float zoneNorm = ZoneNorm(zoneCenterAngle, currentAngle, cfg->goodZoneAngle);
  const bool excellent = zoneNorm < cfg->excellentThreshold01;
  AwardPointsContinuous(zoneNorm, excellent, pointerEventData.position);
  // Moved only after the tap is judged, so the score refers to the wedge that was on the dial when
  // the player tapped.
  SetupZoneVisual();
}

}  // namespace CodeBase
