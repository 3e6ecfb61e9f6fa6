#pragma once
// The look of the sliders whose pointer runs up and down over a band: the pointer's track and,
// beside it, the band's container of the same height.
namespace engine::ui {
class Image;
class RectTransform;
class Slider;
}  // namespace engine::ui

namespace Scenes {

struct PointerTrack {
  engine::ui::Slider* pointer = nullptr;  // bottom to top; shows the pointer, takes no presses
  engine::ui::Image* band = nullptr;
};

// `Slider` (the track with its `HandleArea/Handle`) and `Zone/Band`, both stretched over `root`.
PointerTrack BuildPointerTrack(engine::ui::RectTransform& root);

}  // namespace Scenes
