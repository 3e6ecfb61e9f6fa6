/*
 * Fills the purchases panel from two authored lists, handing each entry its counters and the
 * effect spawner. Both loops work alike: skip an empty slot, copy the template, name the copy,
 * then construct it. This must run once, as a second call would add the entries again.
 */
#include "CodeBase/Shops/Purchases/PurchasesView.h"

#include <string>

#include "CodeBase/Shops/Purchases/MoneyItem.h"
#include "CodeBase/Shops/Purchases/RewardedItem.h"
#include "engine/Log.h"

namespace CodeBase {

void PurchasesView::Construct() {
  if (engine::ui::Button* hide = _hideButton.Get()) Bag().Add(hide->onClick.Subscribe([this] { Hide(); }));
}

void PurchasesView::Construct(Counter& money, Counter& coins, CounterView* moneyView, CounterView* coinView,
                              SpawnCountersEffectSystem* effectSpawner, SubscribersView& subscribersView) {
  Construct();
  engine::GameObject* rewardedParent = _rewardedParent ? _rewardedParent.Get() : _itemsPanel.Get();
  engine::GameObject* changersParent = _changersParent ? _changersParent.Get() : _itemsPanel.Get();
  int n = 0;
  for (const RewardedItemData* data : _rewardedData) {
    if (!data) continue;
    RewardedItem* item = engine::Instantiate<RewardedItem>(_rewardedItem, rewardedParent);
    if (!item) {
      // The same template would fail for the next item too, so the loop ends here; the changers
      // below are still built.
      engine::Log::ErrorOnce("PurchasesView-no-rewarded-" + Owner().Name(),
                             "PurchasesView '" + Owner().Name() + "': the rewarded template makes no RewardedItem");
      break;
    }
    // The number advances only for built copies: a list of item, null, item gives 0 and 1.
    item->Owner().SetName(std::to_string(n++));
    // One test picks both the counter and its view, so they stay a pair.
    const bool paysMoney = data->rewardedType == PriceType::Money;
    item->Construct(*data, paysMoney ? money : coins, paysMoney ? moneyView : coinView, effectSpawner, subscribersView);
  }
  n = 0;
  for (const MoneyItemData* data : _moneyData) {
    if (!data) continue;
    MoneyItem* item = engine::Instantiate<MoneyItem>(_moneyItem, changersParent);
    if (!item) {
      engine::Log::ErrorOnce("PurchasesView-no-changer-" + Owner().Name(),
                             "PurchasesView '" + Owner().Name() + "': the changer template makes no MoneyItem");
      break;
    }
    item->Owner().SetName(std::to_string(n++));
    item->Construct(*data, money, coins, moneyView, effectSpawner);
  }
}

}  // namespace CodeBase
