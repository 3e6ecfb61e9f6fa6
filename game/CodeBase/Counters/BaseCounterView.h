#pragma once
// Base of every counter display: a number and the icon of its kind. The holder decides when it
// redraws, by calling DrawCounter or by subscribing it to the counter's onValueChanged.
#include "CodeBase/Infrastructure/PriceType.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace CodeBase {

class BaseCounterView : public engine::Component {
 public:
  // Scene data.
  PriceType _counterType = PriceType::Money;
  engine::Ref<engine::ui::Text> _counterText;
  engine::Ref<engine::ui::Image> _counterImage;

  // Where coin flights start from or land on; null when the icon is missing.
  engine::ui::RectTransform* ImageRect() const;

  // Sets the icon of the view's kind from the balancing data, then draws the value.
  virtual void Construct(int counterValue);
  virtual void DrawCounter(int counterValue) = 0;
};

}  // namespace CodeBase
