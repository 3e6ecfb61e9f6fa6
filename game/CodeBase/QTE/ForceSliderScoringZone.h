#pragma once
// The pump meter: a vertical meter that drains by itself in game time and that the player fills by
// tapping, faster taps filling more. A fixed band sits high on the meter; every tap first adds its
// gain and is then judged by where the meter stands: inside the band a hit scored by the shared
// rule, outside it a miss. The speed ladder moves nothing here, but it still raises the points of
// consecutive hits.
//
// The tap rate is measured in real time, so a pause does not count as fast tapping; the first tap
// after a reset counts as a lone tap.
//
// Without its meter or band it logs one error on its first frame and switches itself off; it then
// ignores frames and taps. A tap before its first frame is ignored.
#include "CodeBase/QTE/BaseScoringSlider.h"
#include "CodeBase/QTE/Configs/ForceSliderConfig.h"
#include "engine/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"

namespace CodeBase {

class ForceSliderScoringZone : public BaseScoringSlider {
 public:
  // Scene data: the meter, and the band (in a container that covers the meter's track).
  engine::Ref<engine::ui::Slider> slider;
  engine::Ref<engine::ui::Image> zoneImage;

  void Start() override;
  void HandleInput(const engine::ui::PointerEventData& pointerEventData) override;

  // The meter's level, 0 empty to 1 full, and the real time of the last tap (-1 after a reset).
  float Value01() const { return value01; }
  float LastTapTime() const { return lastTapTime; }

 protected:
  void Move() override;
  void ResetRuntime() override;

 private:
  const SliderScoring::Configs::ForceSliderConfig* Config() const;
  void SetupZoneFullscreen();
  void UpdateZoneVisual();
  // A share of the meter as a share of the container's height from the bottom.
  float Map01ToSliderY(float t) const;
  void ShowValue();

  engine::Ref<engine::ui::RectTransform> zoneRect;
  engine::Ref<engine::ui::RectTransform> zoneContainer;
  float value01 = 0;
  float lastTapTime = -1;
  bool _started = false;  // the first frame found the references
};

}  // namespace CodeBase
