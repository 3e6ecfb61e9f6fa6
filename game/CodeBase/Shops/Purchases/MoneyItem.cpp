/*
 * Exchanges coins for money at the balancing data's rate. Construct() fixes the price and rate
 * once and binds the button to Claim(), which compares the coins with the price, has
 * ConvertCounters() deliver the money and then takes the coins. Without an effect spawner the
 * money is added directly.
 */
#include "CodeBase/Shops/Purchases/MoneyItem.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "CodeBase/Infrastructure/AudioPooler.h"
#include "CodeBase/Infrastructure/Bootstrap.h"
#include "CodeBase/Infrastructure/DataExtentions.h"
#include "CodeBase/Infrastructure/GlobalConfigs.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

namespace CodeBase {

void MoneyItem::Construct(const MoneyItemData& moneyData, Counter& money, Counter& coins,
                          CounterView* moneyCounterView, SpawnCountersEffectSystem* effectSpawner) {
  engine::GameObject& obj = Owner();
  obj.SetLocalPosition({0, 0, 0});
  obj.SetLocalRotation(0);
  obj.SetLocalScale({1, 1, 1});
  _data = &moneyData;
  _money = &money;
  _coins = &coins;
  _moneyCounterView = moneyCounterView;
  _effectSpawner = effectSpawner;
  if (engine::ui::Image* image = _moneyImage.Get()) image->sprite = moneyData.rewardSprite;
  const Bootstrap* root = Bootstrap::Instance();
  const GlobalConfigs* configs = root ? root->GlobalConfigs() : nullptr;
  // A rate below 1 would divide by zero; the balancing data keeps it at 100 or more.
  _moneyToCoin = configs ? std::max(configs->moneyToCoin, 1) : 1;
  // Whole coins only: 2500 money at a rate of 100 costs 25. Without balancing data the rate is 1,
  // so the price equals the money.
  _price = moneyData.rewardCount / _moneyToCoin;
  if (engine::ui::Text* text = _moneyCountText.Get()) text->text = DataExtentions::ToCounter(moneyData.rewardCount);
  if (engine::ui::Text* text = _coinsPriceText.Get()) text->text = DataExtentions::ToCounter(_price);
  // Each call adds a binding, so a second Construct() on the same entry would make one click claim
  // twice.
  if (engine::ui::Button* button = _claimButton.Get()) Bag().Add(button->onClick.Subscribe([this] { Claim(); }));
}

void MoneyItem::Claim() {
  if (!_coins || !_money) return;
  // Having exactly the price is enough: 25 coins pay for a price of 25 and leave 0.
  if (_coins->CounterValue() < _price) {
    if (const Bootstrap* root = Bootstrap::Instance())
      if (AudioPooler* audio = root->AudioPooler().Get()) audio->PlaySound(SoundType::NoMoney);
    return;
  }
  ConvertCounters();
  _coins->SubtractValue(_price);
}

// The money paid is exactly what the coins taken are worth: price × rate, one point per money.
void MoneyItem::ConvertCounters() {
  const int amount = _price * _moneyToCoin;
  SpawnCountersEffectSystem* spawner = _effectSpawner.Get();
  if (!spawner) {
    // Without the flight the money still arrives, at once.
    _money->AddCounter(amount);
    return;
  }
  const Bootstrap* root = Bootstrap::Instance();
  const GlobalConfigs* configs = root ? root->GlobalConfigs() : nullptr;
  // Either end of the flight is null when the picture or the counter view is not set.
  engine::ui::RectTransform* fromUI = _moneyImage ? _moneyImage->Owner().GetComponent<engine::ui::RectTransform>() : nullptr;
  engine::ui::RectTransform* toUI = _moneyCounterView ? _moneyCounterView->ImageRect() : nullptr;
  std::vector<ConversionRequest> requests;
  // The source is a separate counter made from the amount, since the coins themselves are taken in
  // Claim().
  requests.emplace_back(1.0f, std::make_shared<Counter>(amount), *_money, fromUI, toUI,
                        configs ? configs->moneyEffect : engine::Prefab{});
  spawner->ConvertMultiple(std::move(requests));
}

}  // namespace CodeBase
