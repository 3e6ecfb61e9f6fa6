/*
 * Additions end in AddSubscribers(int), which raises the counter and then the bar; their events
 * redraw the displays, and a full bar comes back through HandleBarFill, which picks the level and
 * resizes the bar. A timed addition runs as the routine TimedAddition, with _timedRest holding
 * what it still owes, and SettleTimedAddition pays that in one go. Construct must run first: until
 * then no addition reaches a counter or bar.
 */
#include "CodeBase/Counters/SubscribersView.h"

#include <algorithm>
#include <cmath>

#include "CodeBase/Infrastructure/Bootstrap.h"
#include "CodeBase/Infrastructure/GlobalConfigs.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

namespace CodeBase {

void SubscribersView::Construct(int level, Counter& counter, Bar& bar) {
  _level = level;
  _counter = &counter;
  _bar = &bar;
  if (CounterView* view = _counterView.Get())
    view->Construct(counter.CounterValue());
  else
    engine::Log::Warning("SubscribersView '" + Owner().Name() + "': no _counterView");
  // Handlers hold references, so a display destroyed before the counter is skipped.
  engine::Ref<CounterView> counterView = _counterView;
  counterChanged_ = counter.onValueChanged.Subscribe([counterView](int value) {
    if (CounterView* v = counterView.Get()) v->DrawCounter(value);
  });
  engine::Ref<BarView> barView = _barView;
  if (!barView.Get()) engine::Log::Warning("SubscribersView '" + Owner().Name() + "': no _barView");
  barChanged_ = bar.onBar.Subscribe([barView](int current, int max) {
    if (BarView* v = barView.Get()) v->DrawBar(current, max);
  });
  engine::Ref<SubscribersView> self(this);
  barFilled_ = bar.onFill.Subscribe([self] {
    if (SubscribersView* v = self.Get()) v->HandleBarFill();
  });
  // Subscribing raises nothing, so the bar's present state is drawn by hand.
  if (BarView* v = barView.Get()) v->DrawBar(bar.Current(), bar.Max());
  WatchSaves();
}

void SubscribersView::WatchSaves() {
  Bootstrap* root = Bootstrap::Instance();
  SaveLoadServive* saves = root ? root->SaveLoadServive() : nullptr;
  if (!saves) return;
  engine::Ref<SubscribersView> self(this);
  beforeSave_ = saves->onBeforeSave.Subscribe([self] {
    if (SubscribersView* v = self.Get()) v->SettleTimedAddition();
  });
}

void SubscribersView::AddSubscribers(int amount) {
  if (amount <= 0 || !_counter || !_bar) return;
  Bar* bar = _bar;  // the counter's listeners may not reach this view's fields afterwards
  _counter->AddCounter(amount);
  bar->AddValue(amount);
}

void SubscribersView::AddSubscribers(int amount, float duration) {
  if (amount <= 0) return;
  if (!(duration > 0)) {
    AddSubscribers(amount);
    return;
  }
  // There is one _timedRest, so the older addition must be paid out before a new one takes the
  // field.
  SettleTimedAddition();
  // On an inactive view no routine can run: the amount is added at once.
  if (!IsActiveAndEnabled()) {
    AddSubscribers(amount);
    return;
  }
  // Set before the routine starts, because its first step runs inside StartRoutine and already
  // reads this.
  _timedRest = amount;
  _timedAddition = StartRoutine(TimedAddition(amount, duration));
}

void SubscribersView::SettleTimedAddition() {
  _timedAddition.Stop();
  // Zeroed before the amount is added, so a listener that settles again during the addition finds
  // nothing left to add twice.
  const int rest = std::exchange(_timedRest, 0);
  AddSubscribers(rest);
}

void SubscribersView::OnDisable() { SettleTimedAddition(); }

void SubscribersView::OnDestroy() {
  // The counter and bar outlive this view, so its handlers are taken off them here.
  counterChanged_.Reset();
  barChanged_.Reset();
  barFilled_.Reset();
}

engine::Routine SubscribersView::TimedAddition(int amount, float duration) {
  float elapsed = 0;
  float accumulator = 0;
  const float ratePerSec = static_cast<float>(amount) / duration;
  while (elapsed < duration) {
    const float dt = static_cast<float>(engine::Engine::Current().Frame().gameDelta);
    elapsed += dt;
    // Fractions carry over between frames: 10 subscribers over 2 s is 5 per second, so frames of
    // 0.1 s gather 0.5 each and about every second frame adds one.
    accumulator += dt * ratePerSec;
    const int n = engine::FloorToInt32(accumulator);
    if (n >= 1) {
      // Never more than was asked for: the step that reaches the amount adds only the rest.
      const int add = std::min(n, _timedRest);
      accumulator -= static_cast<float>(n);
      // Taken off before the addition, so a settle triggered by its listeners pays only what
      // remains.
      _timedRest -= add;
      AddSubscribers(add);
    }
    co_await engine::NextFrame();
  }
  // Float rounding can leave a unit unpaid when the time is up; it is added here, keeping the
  // total exact.
  const int rest = std::exchange(_timedRest, 0);
  AddSubscribers(rest);
}

void SubscribersView::HandleBarFill() {
  Bootstrap* root = Bootstrap::Instance();
  const GlobalConfigs* configs = root ? root->GlobalConfigs() : nullptr;
  if (!configs || configs->levels.empty() || !_bar) {
    engine::Log::WarningOnce("SubscribersView-no-levels", "SubscribersView: no levels in the balancing data");
    // Without level data the bar keeps its max and the unchanged level is still broadcast.
    onBarFill.Raise(_level);
    return;
  }
  const int prev = configs->LevelAt(_level).requiredSubscribers;
  if (_level + 1 < static_cast<int>(configs->levels.size())) _level += 1;
  const int cur = configs->LevelAt(_level).requiredSubscribers;
  // The max is the step between two requirements: 100 and then 250 give 150. At the last level cur
  // equals prev, and a difference of 0 would stop the bar from wrapping, so the full requirement
  // is used. Bar::AddValue is still in its wrap loop here and tests the remainder against this new
  // max.
  _bar->SetMaxValue(cur == prev ? cur : engine::SatSub(cur, prev));
  onBarFill.Raise(_level);
}

}  // namespace CodeBase
