/*
 * Bounces a pointer between the ends of a slider and turns each tap into a miss, a hit or a catch.
 * Move advances a 0 to 1 phase and writes it to the slider; HandleInput reads the slider back and
 * compares it with the band's centre and half width, held on the same 0 to 1 scale.
 * RebuildZoneVisual draws that band at random, from the height that ResetRuntime copied out of the
 * config. Until Start has set its flag, frames and taps do nothing.
 */
#include "CodeBase/QTE/Fishing/FishingScoringSlider.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Random.h"

namespace CodeBase {

void FishingScoringSlider::Start() {
  if (!mainSlider || !zoneImage || !fishingProgress) {
    SwitchOffMissingReferences("FishingScoringSlider",
                               "FishingScoringSlider: mainSlider, zoneImage и fishingProgress должны быть назначены.");
    return;
  }
  _started = true;
}

void FishingScoringSlider::Show() {
  BaseScoringSlider::Show();
  // The flag is set only once a band image is found, so a Show without one leaves the lookup to
  // the next Show.
  if (!_zoneTaken) {
    if (engine::ui::Image* zone = zoneImage.Get()) {
      _zoneRect = zone->Owner().GetComponent<engine::ui::RectTransform>();
      if (engine::GameObject* parent = zone->Owner().Parent())
        _zoneContainer = parent->GetComponent<engine::ui::RectTransform>();
      _zoneTaken = true;
    }
  }
  // The reset comes first because it copies the band height that the rebuild reads; the other way
  // round the band could be placed with a stale height.
  ResetRuntime();
  RebuildZoneVisual();
}

void FishingScoringSlider::ResetRuntime() {
  BaseScoringSlider::ResetRuntime();
  const FishingSliderConfig* cfg = FishCfg();
  if (!cfg) return;
  _rtGoodZoneHeight = engine::Clamp01(cfg->goodZoneHeight);
  _rtExcellentThreshold01 = engine::Clamp01(cfg->excellentThreshold01);
  _phase01 = 0;
  _direction = 1;
  if (engine::ui::Slider* bar = fishingProgress.Get()) {
    bar->SetMinValue(0);
    bar->SetMaxValue(cfg->progressMax);
    bar->SetValue(0);
  }
  if (engine::ui::Slider* pointer = mainSlider.Get()) {
    pointer->SetMinValue(0);
    pointer->SetMaxValue(100);
    pointer->interactable = false;
  }
  _range = 100;
  // A minimum of 4 with a maximum of 3 raises the maximum to 4.
  if (maxClicksPerCatch < minClicksPerCatch) maxClicksPerCatch = minClicksPerCatch;
}

void FishingScoringSlider::Move() {
  engine::ui::Slider* pointer = mainSlider.Get();
  if (!_started || !_isActive || !FishCfg() || !pointer) return;
  const float dt = static_cast<float>(engine::Engine::Current().Frame().gameDelta);
  // At speed 120 over a range of 100, a frame of 0.05 s moves the phase by 0.06. Overshoot is
  // dropped at the ends: 1.03 becomes 1 and the direction flips.
  _phase01 += ((dt * currentSpeed) / _range) * static_cast<float>(_direction);
  if (_phase01 >= 1) {
    _phase01 = 1;
    _direction = -1;
  } else if (_phase01 <= 0) {
    _phase01 = 0;
    _direction = 1;
  }
  pointer->SetValueWithoutNotify(pointer->MinValue() + _range * _phase01);
}

void FishingScoringSlider::RebuildZoneVisual() {
  if (!FishCfg()) return;
  engine::ui::Slider* pointer = mainSlider.Get();
  const float kept = pointer ? pointer->Value() : 0;
  const float h = engine::Clamp01(_rtGoodZoneHeight) * 0.5f;
  // Drawing between h and 1 - h keeps the whole band on the track: a height of 0.18 gives h = 0.09
  // and a centre from 0.09 to 0.91.
  _zoneCenter = engine::Random::Shared().Range(h, 1 - h);
  const float lo = engine::Clamp01(_zoneCenter - h);
  const float hi = engine::Clamp01(_zoneCenter + h);
  _zoneHalfWidth = (hi - lo) * 0.5f;
  engine::ui::RectTransform* rect = _zoneRect.Get();
  engine::ui::RectTransform* container = _zoneContainer.Get();
  if (rect && container) {
    const float height = container->Size().y;
    // Anchors and pivot sit on the container's bottom edge, so the position is the band's lower
    // edge and the size delta its height. With a container 500 high and a centre of 0.5, h = 0.09
    // puts the edge at 205 and makes the band 90 high.
    rect->SetAnchors({0, 0}, {1, 0});
    rect->SetPivot({0.5f, 0});
    rect->SetAnchoredPosition({0, lo * height});
    rect->SetSizeDelta({0, (hi - lo) * height});
  }
  if (pointer) pointer->SetValueWithoutNotify(kept);
}

void FishingScoringSlider::HandleInput(const engine::ui::PointerEventData& pointerEventData) {
  const FishingSliderConfig* cfg = FishCfg();
  engine::ui::Slider* pointer = mainSlider.Get();
  engine::ui::Slider* bar = fishingProgress.Get();
  if (!_started || !IsEnabled() || !_isActive || !cfg || !pointer || !bar) return;

  const float v = (pointer->Value() - pointer->MinValue()) / _range;
  // 0 at the band's centre and 1 at its edge: centre 0.5, half width 0.09 and a tap at 0.545 give
  // 0.5. The small floor avoids a division by zero.
  const float zoneNorm = std::fabs(v - _zoneCenter) / std::max(_zoneHalfWidth, 0.0001f);
  // NaN compares false with everything, so without its own test it would pass as a hit.
  if (zoneNorm >= 1 || std::isnan(zoneNorm)) {
    // The gas mask does not protect this slider.
    currentSpeed = cfg->baseSpeed;
    _recordMultiplier = 1;
    AddViews(0);
    onFail.Raise();
    bar->SetValue(0);
    RebuildZoneVisual();
    return;
  }

  const int points = HitPoints(zoneNorm, zoneNorm < _rtExcellentThreshold01);
  AddViews(points);
  // A hit worth less than one point still raises the speed and onHit, but leaves the bar as it is.
  if (points < 1) {
    IncreaseSpeed();
  } else {
    ShowScoreAtPointer(points, zoneNorm < _rtExcellentThreshold01 ? cfg->excellentColor : cfg->goodColor,
                       pointerEventData.position);
    IncreaseSpeed();
    // The step grows with the speed after this hit's increase and with the points, bounded so a
    // fish takes between the fewest and the most hits.
    const float progressMax = cfg->progressMax;
    // At speed 180 of 360 and 200 points the raw step is 0.25. With a progressMax of 1 and 2 to 3
    // hits the bounds are 0.333 and 0.5, so the step is lifted to 0.333.
    float step = engine::Clamp01(currentSpeed / std::max(cfg->maxSpeed, 0.0001f)) * static_cast<float>(points) * 0.0025f;
    const float minC = static_cast<float>(std::max(minClicksPerCatch, 1));
    const float maxC = static_cast<float>(std::max(maxClicksPerCatch, 1));
    const float a = progressMax / minC, b = progressMax / maxC;
    step = engine::Clamp(step, std::min(a, b), std::max(a, b));
    const float filled = bar->Value() + step;
    // Within a relative 1e-6, so rounding in the steps' sum never asks for one hit more.
    if (filled >= progressMax - std::fabs(progressMax) * 1e-6f) {
      // The catch is announced before the bar empties and before the speed and record multiplier
      // change; keep this order for subscribers that read them.
      onSuccess.Raise();
      bar->SetValue(0);
      OnFishCaughtInternal();
      RebuildZoneVisual();
    } else {
      bar->SetValue(filled);
    }
  }
  onHit.Raise();
}

// Dereferences the config unchecked, so the caller must have tested it, as HandleInput does.
void FishingScoringSlider::OnFishCaughtInternal() {
  const FishingSliderConfig& cfg = *FishCfg();
  // Never below the base speed, whatever the catch's addition.
  currentSpeed = std::max(std::min(currentSpeed * cfg.speedMulOnCatch + cfg.speedAddOnCatch, cfg.maxSpeed), cfg.baseSpeed);
  const float record = _recordMultiplier * cfg.recordMultiplierMulPerCatch;
  _recordMultiplier = record < 0 ? 0 : record;
}

}  // namespace CodeBase
