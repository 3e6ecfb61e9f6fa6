#pragma once
// A pointer circles a dial clockwise from the bottom; the player taps while it is inside a
// coloured wedge. A tap is scored by its angle from the wedge's centre, and after every tap, hit
// or miss, the wedge moves to a new random angle. The fill ring and the pointer graphic are
// optional; without the wedge image the wedge is still drawn and used, only not shown.
#include "CodeBase/QTE/BaseScoringSlider.h"
#include "CodeBase/QTE/Configs/RadialSliderConfig.h"
#include "engine/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace CodeBase {

class RadialSliderScoringZone : public BaseScoringSlider {
 public:
  // Scene data: a filled ring showing how far the pointer has turned, the rotating pointer (it
  // points to the bottom at rotation 0) and the wedge.
  engine::Ref<engine::ui::Image> fillImage;
  engine::Ref<engine::ui::RectTransform> pointer;
  engine::Ref<engine::ui::Image> zoneImage;

  void Start() override;
  void HandleInput(const engine::ui::PointerEventData& pointerEventData) override;

  // The tap's distance from the wedge's centre over the wedge's half width, both angles in
  // degrees clockwise from the bottom; the distance is taken the short way round the dial.
  static float ZoneNorm(float centerAngle, float pointerAngle, float wedgeAngle);

  float CurrentAngle() const { return currentAngle; }
  float ZoneCenterAngle() const { return zoneCenterAngle; }

 protected:
  void Move() override;

 private:
  const SliderScoring::Configs::RadialSliderConfig* Config() const;
  void SetupZoneVisual();

  float currentAngle = 0;
  float zoneCenterAngle = 0;
  bool _started = false;
};

}  // namespace CodeBase
