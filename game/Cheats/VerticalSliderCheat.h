#pragma once
// An auto-player for a vertical slider: it watches the pointer and the band in real time and taps
// when the pointer is near enough the band's centre, aiming for an excellent or a good hit by
// turns drawn at random. It exists only where a scene places it; nothing creates it.
#include "CodeBase/QTE/VerticalSliderScoringZone.h"
#include "engine/Component.h"
#include "engine/Ref.h"

namespace Cheats {

class VerticalSliderCheat : public engine::Component {
 public:
  engine::Ref<CodeBase::VerticalSliderScoringZone> target;
  float checkInterval = 0.02f;             // seconds of real time between looks (at least 0.001)
  float perfectChance = 0.5f;              // chance of aiming for an excellent hit (0 to 1)
  float perfectFractionOfHalfZone = 0.3f;  // how near the centre an excellent aim taps (0.05 to 1)
  float goodFractionOfHalfZone = 0.95f;    // how near the centre a good aim taps (0.05 to 1)
  float extraTolerancePx = 0;              // extra reach in pixels (at least 0)
  bool rearmOnlyOnExit = true;             // aim again only once the pointer has left the band

  void OnEnable() override;
  void Update() override;

 private:
  void RerollTarget();

  float _nextCheck = 0;
  bool _armed = true;
  bool _wantPerfect = true;
};

}  // namespace Cheats
