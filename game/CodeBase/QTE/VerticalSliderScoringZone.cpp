/*
 * Moves a slider's pointer between its ends and scores taps against a randomly placed band. Move
 * advances a phase from 0 to 1, UpdateZoneVisual places the band in the same shares of the height,
 * and HandleInput compares the two. Start must find the references first; until then movement and
 * taps are ignored.
 */
#include "CodeBase/QTE/VerticalSliderScoringZone.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Random.h"

namespace CodeBase {

using SliderScoring::Configs::VerticalSliderConfig;

const VerticalSliderConfig* VerticalSliderScoringZone::Config() const {
  // A config of another type gives null, which the callers treat as no config.
  return dynamic_cast<const VerticalSliderConfig*>(config);
}

void VerticalSliderScoringZone::Start() {
  engine::ui::Slider* s = slider.Get();
  engine::ui::Image* zone = zoneImage.Get();
  if (!s || !zone) {
    SwitchOffMissingReferences("VerticalSliderScoringZone", "Slider и ZoneImage должны быть назначены.");
    return;
  }
  zoneRect = zone->Owner().GetComponent<engine::ui::RectTransform>();
  if (engine::GameObject* parent = zone->Owner().Parent())
    zoneContainer = parent->GetComponent<engine::ui::RectTransform>();
  s->SetMinValue(0);
  s->SetMaxValue(100);
  _range = s->MaxValue() - s->MinValue();
  _started = true;
  UpdateZoneVisual();
}

void VerticalSliderScoringZone::Move() {
  engine::ui::Slider* s = slider.Get();
  if (!_started || !_isActive || !Config() || !s) return;
  const float dt = static_cast<float>(engine::Engine::Current().Frame().gameDelta);
  // At speed 50 and a range of 100, a frame of 0.02 s moves the phase by 0.01, so one pass takes 2
  // s. Overshoot at an end is cut off, not carried into the way back.
  _sliderPhase += ((dt * currentSpeed) / _range) * static_cast<float>(_direction);
  if (_sliderPhase >= 1) {
    _sliderPhase = 1;
    _direction = -1;
  } else if (_sliderPhase <= 0) {
    _sliderPhase = 0;
    _direction = 1;
  }
  s->SetValue(s->MinValue() + _range * _sliderPhase);
}

void VerticalSliderScoringZone::UpdateZoneVisual() {
  const VerticalSliderConfig* cfg = Config();
  if (!cfg) return;
  const float h = cfg->goodZoneHeight * 0.5f;
  // Keeps the whole band on the track: a height of 0.2 puts the centre between 0.1 and 0.9.
  zoneCenter = engine::Random::Shared().Range(h, 1 - h);
  const float lo = engine::Clamp01(zoneCenter - h);
  const float hi = engine::Clamp01(zoneCenter + h);
  zoneHalfWidth = (hi - lo) * 0.5f;
  engine::ui::RectTransform* rect = zoneRect.Get();
  engine::ui::RectTransform* container = zoneContainer.Get();
  if (!rect || !container) return;
  const float height = container->Size().y;
  // Anchored and pivoted at the bottom, so position and size count from there. On a container 400
  // high, a band from 0.3 to 0.5 sits at 120 and is 80 tall.
  rect->SetAnchors({0, 0}, {1, 0});
  rect->SetPivot({0.5f, 0});
  rect->SetAnchoredPosition({0, lo * height});
  rect->SetSizeDelta({0, (hi - lo) * height});
}

void VerticalSliderScoringZone::HandleInput(const engine::ui::PointerEventData& pointerEventData) {
  const VerticalSliderConfig* cfg = Config();
  engine::ui::Slider* s = slider.Get();
  if (!_started || !IsEnabled() || !_isActive || !cfg || !s) return;
  const float v = (s->Value() - s->MinValue()) / _range;
  // 0 at the centre, 1 at the edge, more outside: a pointer at 0.55 with centre 0.5 and half width
  // 0.1 gives 0.5.
  const float zoneNorm = std::fabs(v - zoneCenter) / std::max(zoneHalfWidth, 0.0001f);
  const bool excellent = zoneNorm < cfg->excellentThreshold01;
  AwardPointsContinuous(zoneNorm, excellent, pointerEventData.position);
  UpdateZoneVisual();
}

}  // namespace CodeBase
