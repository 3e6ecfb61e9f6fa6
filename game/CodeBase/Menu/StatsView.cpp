/*
 * Ties the header to counters that belong to someone else. The Construct with arguments stores
 * their addresses and runs the parameterless one, which subscribes the displays, draws the first
 * values and joins the save event. Counter changes then reach the displays as events, and Save
 * reads the counters back into the progress record, so they must still be alive when a save is
 * raised.
 */
#include "CodeBase/Menu/StatsView.h"

#include <string>

#include "CodeBase/Infrastructure/Bootstrap.h"
#include "engine/Log.h"
#include "engine/Math.h"

namespace CodeBase {

void StatsView::Construct(int level, Counter& money, Counter& coins, Counter& subscribers, Bar& subscribersBar) {
  _level = level;
  _money = &money;
  _coins = &coins;
  _subscribers = &subscribers;
  _subscribersBar = &subscribersBar;
  Construct();
}

void StatsView::Construct() {
  // The parameterless Construct can be called on its own, before the pointers are stored; in that
  // case nothing is subscribed.
  if (!_money || !_coins || !_subscribers || !_subscribersBar) {
    engine::Log::Error("StatsView '" + Owner().Name() + "': constructed without its counters");
    return;
  }
  // The handlers live in this header's bag: they go with it, whoever outlives whom.
  engine::Ref<CounterView> moneyView = _moneyView, coinsView = _coinsView;
  // The handler captures the display's reference, not this, and resolves it at each change, so a
  // missing display is skipped.
  Bag().Add(_money->onValueChanged.Subscribe([moneyView](int value) {
    if (CounterView* v = moneyView.Get()) v->DrawCounter(value);
  }));
  Bag().Add(_coins->onValueChanged.Subscribe([coinsView](int value) {
    if (CounterView* v = coinsView.Get()) v->DrawCounter(value);
  }));
  // The subscriptions report only later changes, so the starting values are handed over here.
  if (CounterView* v = _moneyView.Get()) v->Construct(_money->CounterValue());
  if (CounterView* v = _coinsView.Get()) v->Construct(_coins->CounterValue());
  if (CodeBase::SubscribersView* view = _subscribersView.Get()) {
    view->Construct(_level, *_subscribers, *_subscribersBar);
    Bag().Add(view->onBarFill.Subscribe([this](int newLevel) { DrawLevel(newLevel); }));
  } else {
    engine::Log::Error("StatsView '" + Owner().Name() + "': no _subscribersView");
  }
  DrawLevel(_level);
  for (const engine::Ref<engine::ui::Button>& add : {_addMoneyButton, _addCoinsButton})
    if (engine::ui::Button* button = add.Get()) Bag().Add(button->onClick.Subscribe([this] { onAddClick.Raise(); }));
  const Bootstrap* root = Bootstrap::Instance();
  _saveLoad = root ? root->SaveLoadServive() : nullptr;
  if (_saveLoad)
    Bag().Add(_saveLoad->onSave.Subscribe([this] { Save(); }));
  else
    engine::Log::Warning("StatsView '" + Owner().Name() + "': no save service; saves will not store the header");
}

void StatsView::Save() {
  Progress* progress = _saveLoad ? _saveLoad->Progress() : nullptr;
  // If one of the three counters is missing, none of them is written.
  if (!progress || !_money || !_coins || !_subscribers) return;
  progress->moneyCount = _money->CounterValue();
  progress->coinsCount = _coins->CounterValue();
  progress->subscribersCount = _subscribers->CounterValue();
  // The view's level, not the one handed in: a level reached since the scene was built counts.
  if (const CodeBase::SubscribersView* view = _subscribersView.Get()) progress->level = view->Level();
}

void StatsView::DrawLevel(int level) {
  // Level 0 is drawn as 1 and level 4 as 5; the saturating add keeps the largest int from
  // overflowing.
  if (engine::ui::Text* text = _levelText.Get()) text->text = std::to_string(engine::SatAdd(level, 1));
}

}  // namespace CodeBase
