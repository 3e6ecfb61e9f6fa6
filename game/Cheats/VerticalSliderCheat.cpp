/*
 * Compares the slider's normalised value with the band's extent in its parent, and sends the zone
 * a pointer event when the two are close enough. A tap clears _armed; leaving the band, or simply
 * the next check when rearmOnlyOnExit is off, sets it again and has RerollTarget draw the next
 * aim.
 */
#include "Cheats/VerticalSliderCheat.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/ui/RectTransform.h"

namespace Cheats {

void VerticalSliderCheat::OnEnable() { RerollTarget(); }

void VerticalSliderCheat::RerollTarget() { _wantPerfect = engine::Random::Shared().Chance(perfectChance); }

void VerticalSliderCheat::Update() {
  CodeBase::VerticalSliderScoringZone* zone = target.Get();
  engine::ui::Slider* slider = zone ? zone->slider.Get() : nullptr;
  engine::ui::Image* band = zone ? zone->zoneImage.Get() : nullptr;
  if (!slider || !band) return;

  const float now = static_cast<float>(engine::Engine::Current().Frame().realNow);
  if (now < _nextCheck) return;
  _nextCheck = now + checkInterval;

  auto* rect = band->Owner().GetComponent<engine::ui::RectTransform>();
  engine::ui::RectTransform* parent = rect ? rect->ParentRectTransform() : nullptr;
  if (!rect || !parent) return;
  const float height = parent->Size().y;
  const float bandHeight = rect->Size().y;
  if (height <= 1 || bandHeight <= 1) return;
  const float y = rect->AnchoredPosition().y;
  // The band's edges as shares of the parent's height: y 100 and bandHeight 50 in a parent of 400
  // give lo 0.25 and hi 0.375, so c is 0.3125 and w is 0.0625.
  const float lo = engine::Clamp01(y / height);
  const float hi = engine::Clamp01((y + bandHeight) / height);
  const float c = (lo + hi) / 2;
  const float w = (hi - lo) / 2;
  const float v = (slider->Value() - slider->MinValue()) / std::max(slider->MaxValue() - slider->MinValue(), 0.0001f);
  // Distance from the centre in half-bands: 1 is the band's edge, more is outside.
  const float l = std::fabs(v - c) / std::max(w, 0.0001f);

  if (!_armed && (!rearmOnlyOnExit || l > 1)) {
    _armed = true;
    RerollTarget();
  }
  const float f = _wantPerfect ? perfectFractionOfHalfZone : goodFractionOfHalfZone;
  // Compared in pixels so that extraTolerancePx can be added: a height of 400, w 0.0625 and f 0.3
  // reach 7.5 px.
  if (_armed && std::fabs(height * (v - c)) <= extraTolerancePx + height * w * f) {
    // A press on the band's right edge at half its height.
    const auto corners = rect->GetWorldCorners();
    engine::ui::PointerEventData e;
    e.position = {corners[2].x, (corners[2].y + corners[3].y) / 2};
    e.pressPosition = e.position;
    zone->HandleInput(e);
    _armed = false;
  }
}

}  // namespace Cheats
