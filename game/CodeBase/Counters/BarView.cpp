/*
 * Copies a bar's two integers to the slider as floats; without a slider it warns under a key
 * holding the object's name.
 */
#include "CodeBase/Counters/BarView.h"

#include "engine/GameObject.h"
#include "engine/Log.h"

namespace CodeBase {

void BarView::DrawBar(int current, int max) {
  engine::ui::Slider* slider = _barSlider.Get();
  if (!slider) {
    engine::Log::WarningOnce("BarView-no-slider-" + Owner().Name(), "BarView '" + Owner().Name() + "': no _barSlider");
    return;
  }
  slider->SetMaxValue(static_cast<float>(max));
  slider->SetValue(static_cast<float>(current));
}

}  // namespace CodeBase
