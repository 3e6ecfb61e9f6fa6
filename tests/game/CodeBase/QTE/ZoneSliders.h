#pragma once
// The vertical slider as a scene lays it out: the mini-game's object holds the pointer's slider
// (bottom to top) and, beside it, the band's container of the same height with the band in it.
#include "CodeBase/QTE/VerticalSliderScoringZone.h"
#include "SliderFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"

namespace testsupport {

inline constexpr float kTrackHeight = 1000;

inline CodeBase::VerticalSliderScoringZone& MakeVertical(SliderScene& scene,
                                                         const CodeBase::BaseScoringSlider::ScoringSliderConfig* config,
                                                         bool withSlider = true, bool withBand = true) {
  auto& zone = scene.Make<CodeBase::VerticalSliderScoringZone>(config);
  auto& root = *zone.Owner().GetComponent<engine::ui::RectTransform>();
  root.Place({0.5f, 0.5f}, {100, kTrackHeight});
  if (withSlider) {
    auto& sliderRect = engine::ui::RectTransform::Create("Slider", root);
    sliderRect.Stretch();
    auto& s = sliderRect.Owner().AddComponent<engine::ui::Slider>();
    s.SetDirection(engine::ui::SliderDirection::BottomToTop);
    zone.slider = &s;
  }
  auto& container = engine::ui::RectTransform::Create("Zone", root);
  container.Stretch();
  if (withBand) zone.zoneImage = &engine::ui::RectTransform::Create("Band", container).Owner().AddComponent<engine::ui::Image>();
  return zone;
}

}  // namespace testsupport
