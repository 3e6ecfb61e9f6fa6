#include "Scenes/ForceSliderContent.h"

#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

namespace Scenes {

namespace {
constexpr float kMeterWidth = 120;
constexpr float kMeterHeight = 900;
constexpr float kMeterX = -140;  // in from the area's right edge
constexpr float kInset = 12;     // the fill and band sit inside the track's rim

engine::ui::Image& Pill(engine::ui::RectTransform& rect, const char* colour) {
  auto& image = rect.Owner().AddComponent<engine::ui::Image>();
  image.sprite = "pill";
  image.type = engine::ui::ImageType::Sliced;
  image.color = engine::Color::FromHex(colour);
  image.raycastTarget = false;
  return image;
}

engine::ui::RectTransform& Inset(const char* name, engine::ui::RectTransform& parent) {
  auto& rect = engine::ui::RectTransform::Create(name, parent);
  rect.Stretch();
  rect.SetSizeDelta({-2 * kInset, -2 * kInset});
  return rect;
}
}  // namespace

CodeBase::ForceSliderScoringZone& BuildForceSlider(engine::ui::RectTransform& area,
                                                   const SliderScoring::Configs::ForceSliderConfig* config) {
  auto& game = engine::ui::RectTransform::Create("ForceSlider", area);
  game.Place({1, 0.5f}, {kMeterWidth, kMeterHeight}, {kMeterX, 0});
  game.Owner().SetActive(false);

  auto& track = engine::ui::RectTransform::Create("Track", game);
  track.Stretch();
  Pill(track, "#2B2D4233");

  // The meter's own rectangle takes no presses: taps reach the mini-game through the tap area.
  auto& meterRect = Inset("Meter", game);
  auto& meter = meterRect.Owner().AddComponent<engine::ui::Slider>();
  meter.SetDirection(engine::ui::SliderDirection::BottomToTop);
  meter.interactable = false;
  auto& fill = engine::ui::RectTransform::Create("Fill", meterRect);
  fill.Stretch();  // the slider moves the y anchors; the fill spans the meter's width
  Pill(fill, "#3DA5FF");
  meter.fillRect = &fill;

  // The band's container covers the meter's track, so the band's anchors match the meter's values.
  auto& zone = Inset("Zone", game);
  auto& band = engine::ui::RectTransform::Create("Band", zone);
  auto& bandImage = Pill(band, "#2DBE6C");

  auto& slider = game.Owner().AddComponent<CodeBase::ForceSliderScoringZone>();
  slider.config = config;
  slider.slider = &meter;
  slider.zoneImage = &bandImage;
  return slider;
}

}  // namespace Scenes
