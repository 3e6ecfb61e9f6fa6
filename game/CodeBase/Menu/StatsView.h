#pragma once
// The header: money and coins, the subscribers with their level bar, the two add buttons that
// open the purchases panel, and the level number. At the start of every save it writes the live
// money, coins, subscribers and level into the progress record; it leaves the save service's
// event when it goes with its scene, so only the loaded scene's header writes.
#include "CodeBase/Counters/Bar.h"
#include "CodeBase/Counters/Counter.h"
#include "CodeBase/Counters/CounterView.h"
#include "CodeBase/Counters/SubscribersView.h"
#include "CodeBase/Menu/UI_Panel.h"
#include "CodeBase/Progress/SaveLoadServive.h"
#include "engine/Event.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace CodeBase {

class StatsView : public UI_Panel {
 public:
  // Scene data.
  engine::Ref<CounterView> _moneyView;
  engine::Ref<CounterView> _coinsView;
  engine::Ref<CodeBase::SubscribersView> _subscribersView;
  engine::Ref<engine::ui::Button> _addMoneyButton;
  engine::Ref<engine::ui::Button> _addCoinsButton;
  // The level number beside the bar, counted from 1; redrawn at every level-up.
  engine::Ref<engine::ui::Text> _levelText;

  // Called once by the scene controller; the counters and the bar are the controller's.
  void Construct(int level, Counter& money, Counter& coins, Counter& subscribers, Bar& subscribersBar);
  void Construct() override;

  // Either add button was pressed; which one is not passed on.
  engine::Event<> onAddClick;

  CodeBase::SubscribersView* SubscribersView() const { return _subscribersView.Get(); }
  CounterView* MoneyView() const { return _moneyView.Get(); }
  CounterView* CoinsView() const { return _coinsView.Get(); }
  Counter* Money() const { return _money; }
  Counter* Coins() const { return _coins; }

 private:
  void Save();
  void DrawLevel(int level);

  Counter* _money = nullptr;
  Counter* _coins = nullptr;
  int _level = 0;
  Counter* _subscribers = nullptr;
  Bar* _subscribersBar = nullptr;
  SaveLoadServive* _saveLoad = nullptr;
};

}  // namespace CodeBase
