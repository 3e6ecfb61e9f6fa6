#pragma once
// The forest's fishing mini-game: a pointer bouncing over a random band, as in the vertical
// slider, with a catch bar. Every scored hit adds views by the shared rule and fills the bar by a
// step that grows with the speed and the points, bounded so that a fish takes between
// minClicksPerCatch and maxClicksPerCatch hits. A full bar is a catch (onSuccess, on which the
// forest draws the fish); the slider then speeds up and grows its record multiplier, so later fish
// score more. A miss empties the bar; the gas mask does not spare this slider.
//
// The band moves only on a miss and on a catch. Without its pointer slider, band or catch bar it
// logs one error on its first frame and switches itself off; it then ignores frames and taps. A
// tap before its first frame is ignored.
#include "CodeBase/QTE/BaseScoringSlider.h"
#include "CodeBase/QTE/Configs/FishingSliderConfig.h"
#include "engine/Event.h"
#include "engine/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"

namespace CodeBase {

class FishingScoringSlider : public BaseScoringSlider {
 public:
  // Scene data: the pointer's slider (bottom to top over the band container's height), the band
  // and the catch bar; the bounds of the hits a fish takes (at least 1 each).
  engine::Ref<engine::ui::Slider> mainSlider;
  engine::Ref<engine::ui::Image> zoneImage;
  engine::Ref<engine::ui::Slider> fishingProgress;
  int minClicksPerCatch = 2;
  int maxClicksPerCatch = 3;

  // Raised after every hit, whatever its points.
  engine::Event<> onHit;

  // The gameplay views counter, to which the forest adds the catch bonus.
  Counter* ViewsCounter() const { return counter; }

  void Start() override;
  void Show() override;
  void HandleInput(const engine::ui::PointerEventData& pointerEventData) override;

  float ZoneCenter() const { return _zoneCenter; }
  float ZoneHalfWidth() const { return _zoneHalfWidth; }
  float Phase() const { return _phase01; }

 protected:
  void Move() override;
  void ResetRuntime() override;

 private:
  const FishingSliderConfig* FishCfg() const { return dynamic_cast<const FishingSliderConfig*>(config); }
  void RebuildZoneVisual();
  void OnFishCaughtInternal();

  engine::Ref<engine::ui::RectTransform> _zoneRect;
  engine::Ref<engine::ui::RectTransform> _zoneContainer;
  float _zoneCenter = 0.5f;
  float _zoneHalfWidth = 0;
  float _range = 100;
  float _phase01 = 0;
  int _direction = 1;
  float _rtGoodZoneHeight = 0;
  float _rtExcellentThreshold01 = 0;
  bool _zoneTaken = false;  // the band's rectangles were taken at the first Show
  bool _started = false;    // the first frame found the references
};

}  // namespace CodeBase
