#pragma once
#include <string>

#include "engine/ui/Graphic.h"

namespace engine::ui {

enum class ImageType { Simple, Sliced, Filled };
// Horizontal fills from the left, Vertical from the bottom, Radial360 from the bottom, clockwise.
// A Horizontal or Vertical fill of a sprite with slice borders shows its sliced shape cut at the
// fill edge, so a rounded bar keeps its round ends as it grows.
enum class FillMethod { Horizontal, Vertical, Radial360 };

class Image : public Graphic {
 public:
  std::string sprite;  // registry name; empty draws a plain rectangle in `color`
  ImageType type = ImageType::Simple;
  FillMethod fillMethod = FillMethod::Radial360;

  float FillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount);  // clamped to [0, 1]; NaN gives 0
  // Sets the rectangle's size to the sprite's size from the registry.
  void SetNativeSize();

 private:
  float fillAmount_ = 1;
};

}  // namespace engine::ui
