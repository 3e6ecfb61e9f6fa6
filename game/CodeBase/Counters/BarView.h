#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/Slider.h"

namespace CodeBase {

// Draws a Bar on a slider. The maximum is set before the value, so the value is never clamped
// to the old maximum and a current above max shows a full slider. The minimum is scene data.
class BarView : public engine::Component {
 public:
  engine::Ref<engine::ui::Slider> _barSlider;  // scene data

  void DrawBar(int current, int max);
};

}  // namespace CodeBase
