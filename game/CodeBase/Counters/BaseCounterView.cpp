/*
 * Finds the price entry for the view's counter kind, puts its icon on the image, then has the
 * derived class draw the number. Missing data or a missing image is logged, but the number is
 * drawn all the same.
 */
#include "CodeBase/Counters/BaseCounterView.h"

#include "CodeBase/Infrastructure/Bootstrap.h"
#include "CodeBase/Infrastructure/GlobalConfigs.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

namespace CodeBase {

engine::ui::RectTransform* BaseCounterView::ImageRect() const {
  engine::ui::Image* image = _counterImage.Get();
  return image ? image->Rect() : nullptr;
}

void BaseCounterView::Construct(int counterValue) {
  // The balancing data comes from the service root, like every other long-lived service.
  const Bootstrap* root = Bootstrap::Instance();
  // Null is passed down these lookups, so the one test of price covers a missing root, missing
  // configs and an unknown kind.
  const GlobalConfigs* configs = root ? root->GlobalConfigs() : nullptr;
  const Price* price = configs ? configs->FindPrice(_counterType) : nullptr;
  if (!price)
    engine::Log::Error("BaseCounterView '" + Owner().Name() + "': the balancing data has no icon for kind " +
                       std::to_string(static_cast<int>(_counterType)));
  else if (engine::ui::Image* image = _counterImage.Get())
    image->sprite = price->priceIcon;
  else
    engine::Log::Warning("BaseCounterView '" + Owner().Name() + "': no _counterImage");
  DrawCounter(counterValue);
}

}  // namespace CodeBase
