#pragma once
// The purchases panel: rewarded payouts first, then the coins-to-money changers, all built from
// authored data when the scene is built. Its hide button closes it.
#include <vector>

#include "CodeBase/Counters/Counter.h"
#include "CodeBase/Counters/CounterView.h"
#include "CodeBase/Counters/SubscribersView.h"
#include "CodeBase/Gameplay/SpawnCountersEffectSystem.h"
#include "CodeBase/Menu/UI_Panel.h"
#include "CodeBase/Shops/Purchases/MoneyItemData.h"
#include "CodeBase/Shops/Purchases/RewardedItemData.h"
#include "engine/GameObject.h"
#include "engine/Prefab.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"

namespace CodeBase {

class PurchasesView : public UI_Panel {
 public:
  // Scene data.
  engine::Ref<engine::ui::Button> _hideButton;
  engine::Ref<engine::GameObject> _itemsPanel;  // the layout parent of all entries
  // Where each kind's copies go inside the items panel (so they can be found as `Rewarded/<n>`
  // and `Changers/<n>`); unset, a kind's copies go straight under _itemsPanel.
  engine::Ref<engine::GameObject> _rewardedParent;
  engine::Ref<engine::GameObject> _changersParent;
  // "Rewarded"
  engine::Prefab _rewardedItem;  // its root holds a RewardedItem
  std::vector<const RewardedItemData*> _rewardedData;
  // "Changers"
  engine::Prefab _moneyItem;  // its root holds a MoneyItem
  std::vector<const MoneyItemData*> _moneyData;

  // Once per scene, with the header's counters and views: Construct() first, then one copy per
  // rewarded item (a Money item pays money, any other coins), then one per changer, each named by
  // its position in its list.
  void Construct(Counter& money, Counter& coins, CounterView* moneyView, CounterView* coinView,
                 SpawnCountersEffectSystem* effectSpawner, SubscribersView& subscribersView);
  using UI_Panel::Construct;
  // Binds the hide button.
  void Construct() override;
};

}  // namespace CodeBase
