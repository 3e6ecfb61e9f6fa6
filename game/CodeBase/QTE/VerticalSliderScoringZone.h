#pragma once
// A pointer runs up and down a vertical slider; the player taps while it is inside a coloured
// band. A tap is scored by its distance from the band's centre, and after every tap, hit or miss,
// the band moves to a new random height.
//
// Without its slider or band it logs one error on its first frame and switches itself off; it
// then ignores frames and taps, also the taps the play panel hands it directly. A tap before its
// first frame is ignored.
#include "CodeBase/QTE/BaseScoringSlider.h"
#include "CodeBase/QTE/Configs/VerticalSliderConfig.h"
#include "engine/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"

namespace CodeBase {

class VerticalSliderScoringZone : public BaseScoringSlider {
 public:
  // Scene data: the slider whose handle is the pointer, and the band (in a container as tall as
  // the slider's track).
  engine::Ref<engine::ui::Slider> slider;
  engine::Ref<engine::ui::Image> zoneImage;

  void Start() override;
  void HandleInput(const engine::ui::PointerEventData& pointerEventData) override;

  // The band, as shares of the height (0 bottom), and the pointer.
  float ZoneCenter() const { return zoneCenter; }
  float ZoneHalfWidth() const { return zoneHalfWidth; }
  float SliderPhase() const { return _sliderPhase; }
  int Direction() const { return _direction; }

 protected:
  void Move() override;

 private:
  const SliderScoring::Configs::VerticalSliderConfig* Config() const;
  void UpdateZoneVisual();

  engine::Ref<engine::ui::RectTransform> zoneRect;
  engine::Ref<engine::ui::RectTransform> zoneContainer;
  float zoneCenter = 0.5f;
  float zoneHalfWidth = 0;
  float _range = 100;
  float _sliderPhase = 0;
  int _direction = 1;
  bool _started = false;  // the first frame found the references
};

}  // namespace CodeBase
