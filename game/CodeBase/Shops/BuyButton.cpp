/*
 * Puts a price and its currency icon on the buy button and hands the click to the purchase given
 * last. Each widget is looked up separately, so an absent icon or text does not stop the rest.
 */
#include "CodeBase/Shops/BuyButton.h"

#include "CodeBase/Infrastructure/Bootstrap.h"
#include "CodeBase/Infrastructure/DataExtentions.h"
#include "CodeBase/Infrastructure/GlobalConfigs.h"
#include "engine/GameObject.h"

namespace CodeBase {

void BuyButton::ShowButton(int price, PriceType priceType, std::function<void()> OnBrought) {
  // Without balancing data, or a record of this currency in it, the previous sprite stays.
  if (engine::ui::Image* icon = _priceIcon.Get()) {
    const Bootstrap* root = Bootstrap::Instance();
    const GlobalConfigs* configs = root ? root->GlobalConfigs() : nullptr;
    if (const Price* p = configs ? configs->FindPrice(priceType) : nullptr) icon->sprite = p->priceIcon;
  }
  if (engine::ui::Text* text = _priceText.Get()) text->text = DataExtentions::ToCounter(price);
  engine::ui::Button* button = _buyButton.Get();
  if (!button) return;
  // Listeners add up, so without this a click would also run the callback of an earlier call.
  button->onClick.RemoveAllListeners();
  button->onClick.AddListener([OnBrought = std::move(OnBrought)] {
    // A copy runs, so a new ShowButton from inside the purchase cannot free the running callback.
    if (std::function<void()> brought = OnBrought) brought();
  });
  button->Owner().SetActive(true);
}

void BuyButton::HideButton() {
  if (engine::ui::Button* button = _buyButton.Get()) button->Owner().SetActive(false);
}

}  // namespace CodeBase
