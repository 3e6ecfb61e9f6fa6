/*
 * Builds a vertical slider used as a moving pointer, with a translucent band beside it as a
 * separate object under the same root. The slider is driven through the returned pointer, and the
 * caller places the band.
 */
#include "Scenes/PointerTrack.h"

#include "Scenes/UiKit.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"

namespace Scenes {

PointerTrack BuildPointerTrack(engine::ui::RectTransform& root) {
  using engine::ui::RectTransform;
  RectTransform& track = RectTransform::Create("Slider", root);
  track.Stretch();
  Kit::Fill(track, engine::Color::FromHex("#E6E1DA"), "pill", true).raycastTarget = false;
  RectTransform& handleArea = RectTransform::Create("HandleArea", track);
  handleArea.Stretch();
  RectTransform& handle = RectTransform::Create("Handle", handleArea);
  // Anchored to both sides of its area's bottom edge, so the handle follows the track's width plus
  // 24 and stays 40 tall.
  handle.SetAnchors({0, 0}, {1, 0});
  handle.SetSizeDelta({24, 40});
  Kit::Picture(handle, "pill", Kit::Ink(), true);
  auto& slider = track.Owner().AddComponent<engine::ui::Slider>();
  slider.SetDirection(engine::ui::SliderDirection::BottomToTop);
  slider.handleRect = &handle;
  slider.interactable = false;
  RectTransform& container = RectTransform::Create("Zone", root);
  container.Stretch();
  RectTransform& band = RectTransform::Create("Band", container);
  return {&slider, &Kit::Picture(band, nullptr, engine::Color{0.176f, 0.745f, 0.424f, 0.6f})};
}

}  // namespace Scenes
