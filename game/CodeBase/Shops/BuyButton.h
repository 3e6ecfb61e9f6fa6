#pragma once
// The shop's buy button: shows a price with its currency icon and buys the one item it was last
// shown for.
#include <functional>

#include "CodeBase/Infrastructure/PriceType.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace CodeBase {

class BuyButton : public engine::Component {
 public:
  // Scene data.
  engine::Ref<engine::ui::Image> _priceIcon;
  engine::Ref<engine::ui::Text> _priceText;
  engine::Ref<engine::ui::Button> _buyButton;

  // Icon of the currency, the price as counter text, then the click runs OnBrought only (the
  // listener of an earlier call is dropped), and the button shows.
  void ShowButton(int price, PriceType priceType, std::function<void()> OnBrought);
  void HideButton();
};

}  // namespace CodeBase
