/*
 * Keeps a level from 0 to 1 that taps raise and time lowers, and judges each tap by the level it
 * reaches. Start resolves the references and places the band, Move drains the level, and
 * HandleInput adds the gain before scoring the distance from the band's centre. The level lives in
 * value01 and the meter only mirrors it through ShowValue, so scoring does not read the widget.
 */
#include "CodeBase/QTE/ForceSliderScoringZone.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Math.h"

namespace CodeBase {

using SliderScoring::Configs::ForceSliderConfig;

const ForceSliderConfig* ForceSliderScoringZone::Config() const { return dynamic_cast<const ForceSliderConfig*>(config); }

void ForceSliderScoringZone::Start() {
  engine::ui::Slider* s = slider.Get();
  engine::ui::Image* zone = zoneImage.Get();
  if (!s || !zone) {
    SwitchOffMissingReferences("ForceSliderScoringZone", "ForceSliderScoringZone: Slider и ZoneImage должны быть назначены.");
    return;
  }
  zoneRect = zone->Owner().GetComponent<engine::ui::RectTransform>();
  if (engine::GameObject* parent = zone->Owner().Parent())
    zoneContainer = parent->GetComponent<engine::ui::RectTransform>();
  s->SetMinValue(0);
  s->SetMaxValue(100);
  s->SetWholeNumbers(false);
  s->SetValue(0);
  _started = true;
  // The full stretch comes first because UpdateZoneVisual returns early without a config, which
  // then leaves the band covering its container.
  SetupZoneFullscreen();
  UpdateZoneVisual();
}

void ForceSliderScoringZone::SetupZoneFullscreen() {
  if (engine::ui::RectTransform* rect = zoneRect.Get()) {
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetPivot({0.5f, 0.5f});
    rect->SetAnchoredPosition({0, 0});
    rect->SetSizeDelta({0, 0});
  }
  if (engine::ui::Image* zone = zoneImage.Get()) zone->color.a = 0.3f;
}

float ForceSliderScoringZone::Map01ToSliderY(float t) const {
  const engine::ui::Slider* s = slider.Get();
  // A meter that fills from the top needs its shares flipped: 0.8 of the meter lies at 0.2 of the
  // height.
  if (s && s->Direction() == engine::ui::SliderDirection::TopToBottom) return 1 - engine::Clamp01(t);
  return engine::Clamp01(t);
}

void ForceSliderScoringZone::UpdateZoneVisual() {
  const ForceSliderConfig* cfg = Config();
  engine::ui::RectTransform* rect = zoneRect.Get();
  if (!cfg || !slider.Get() || !rect) return;
  const float c = engine::Clamp01(cfg->targetCenter01);
  const float r = std::max(cfg->goodRadius01, 0.0001f);
  const float a = Map01ToSliderY(engine::Clamp01(c - r));
  const float b = Map01ToSliderY(engine::Clamp01(c + r));
  // A centre of 0.75 with radius 0.1 spans 0.65 to 0.85. On a flipped meter a and b arrive as 0.35
  // and 0.15, so they are sorted to keep the lower anchor below the upper.
  rect->SetAnchors({0, std::min(a, b)}, {1, std::max(a, b)});
  rect->SetPivot({0.5f, 0.5f});
  rect->SetAnchoredPosition({0, 0});
  rect->SetSizeDelta({0, 0});
}

void ForceSliderScoringZone::ShowValue() {
  if (engine::ui::Slider* s = slider.Get()) s->SetValue(s->MinValue() + value01 * (s->MaxValue() - s->MinValue()));
}

void ForceSliderScoringZone::Move() {
  const ForceSliderConfig* cfg = Config();
  if (!_started || !_isActive || !cfg) return;
  const float dt = static_cast<float>(engine::Engine::Current().Frame().gameDelta);
  value01 = std::max(0.0f, value01 - cfg->decayPerSecond * dt);
  ShowValue();
}

void ForceSliderScoringZone::HandleInput(const engine::ui::PointerEventData& pointerEventData) {
  const ForceSliderConfig* cfg = Config();
  if (!_started || !IsEnabled() || !_isActive || !cfg) return;
  const float now = static_cast<float>(engine::Engine::Current().Frame().realNow);
  float rate = 0;
  // The rate stays 0 for the first tap after a reset and for two taps at the same time, which then
  // earn the base gain alone. A gap of 0.2 s gives 5 taps per second, or half the bonus when the
  // maximum is 10.
  if (lastTapTime > 0 && now - lastTapTime > 0.0001f) rate = 1 / (now - lastTapTime);
  lastTapTime = now;
  const float rate01 = engine::Clamp01(cfg->maxTapsPerSecond > 0 ? rate / cfg->maxTapsPerSecond : 0);
  value01 = engine::Clamp01(value01 + (cfg->baseGainPerTap + rate01 * cfg->bonusGainPerTapAtMaxRate));
  ShowValue();

  const float dist = std::fabs(value01 - cfg->targetCenter01);
  const float r = std::max(cfg->goodRadius01, 0.0001f);
  const float zoneNorm = dist / r;
  // The negated test also sends NaN to the miss branch, and a level exactly on the band's edge is
  // a miss.
  if (!(zoneNorm < 1)) {
    AwardPointsContinuous(1, false, pointerEventData.position);
    return;
  }
  // The excellent radius is capped at the band's own, so a larger configured value cannot reach
  // outside the band.
  const bool excellent = dist <= std::clamp(cfg->excellentRadius01, 0.0f, r);
  AwardPointsContinuous(zoneNorm, excellent, pointerEventData.position);
}

void ForceSliderScoringZone::ResetRuntime() {
  BaseScoringSlider::ResetRuntime();
  if (engine::ui::Slider* s = slider.Get()) s->SetValue(0);
  value01 = 0;
  lastTapTime = -1;
}

}  // namespace CodeBase
