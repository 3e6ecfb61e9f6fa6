#pragma once
// A changer of the purchases panel: a fixed amount of money for its price in coins. The coins go
// at once, the money flies into the header's counter. No cooldown: it can be claimed as long as
// the coins last.
#include "CodeBase/Counters/Counter.h"
#include "CodeBase/Counters/CounterView.h"
#include "CodeBase/Gameplay/SpawnCountersEffectSystem.h"
#include "CodeBase/Shops/Purchases/MoneyItemData.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace CodeBase {

class MoneyItem : public engine::Component {
 public:
  // Template data.
  engine::Ref<engine::ui::Text> _moneyCountText;
  engine::Ref<engine::ui::Text> _coinsPriceText;
  engine::Ref<engine::ui::Image> _moneyImage;
  engine::Ref<engine::ui::Button> _claimButton;

  // The counters belong to the scene controller and outlive the entry.
  void Construct(const MoneyItemData& moneyData, Counter& money, Counter& coins, CounterView* moneyCounterView,
                 SpawnCountersEffectSystem* effectSpawner);
  void Claim();

  int Price() const { return _price; }

 private:
  void ConvertCounters();

  Counter* _money = nullptr;
  Counter* _coins = nullptr;
  engine::Ref<CounterView> _moneyCounterView;
  engine::Ref<SpawnCountersEffectSystem> _effectSpawner;
  const MoneyItemData* _data = nullptr;
  int _price = 0;
  int _moneyToCoin = 1;
};

}  // namespace CodeBase
