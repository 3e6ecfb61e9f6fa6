#pragma once
// Binds the subscribers counter and the level bar to their displays, adds subscribers at once or
// spread over game time, and decides level-ups. onBarFill (the level after the wrap) is the
// game-wide level-up broadcast.
//
// Claimed subscribers are never lost: a timed addition that a newer one replaces, or that is cut
// short because the view is switched off or destroyed, or that is still running when the game
// saves, adds what it had not yet added at once.
#include "CodeBase/Counters/Bar.h"
#include "CodeBase/Counters/BarView.h"
#include "CodeBase/Counters/Counter.h"
#include "CodeBase/Counters/CounterView.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace CodeBase {

class SubscribersView : public engine::Component {
 public:
  // Scene data ("UI").
  engine::Ref<CounterView> _counterView;
  engine::Ref<BarView> _barView;

  // The counter and bar belong to the scene controller and outlive this view.
  void Construct(int level, Counter& counter, Bar& bar);

  // Counter first, then bar (which may level up, several times). An amount of 0 or less does nothing.
  void AddSubscribers(int amount);
  // Spread over `duration` seconds of game time, the first step inside this call; a duration of
  // 0 or less adds at once. A running timed addition first adds its rest at once.
  void AddSubscribers(int amount, float duration);
  // Adds the rest of the running timed addition at once and ends it; nothing when none runs.
  void SettleTimedAddition();
  bool IsAdding() const { return _timedRest > 0; }

  int SubscribersCount() const { return _counter ? _counter->CounterValue() : 0; }
  int Level() const { return _level; }

  engine::Event<int> onBarFill;

  void OnDisable() override;
  void OnDestroy() override;

 private:
  void HandleBarFill();
  engine::Routine TimedAddition(int amount, float duration);
  void WatchSaves();

  Counter* _counter = nullptr;
  Bar* _bar = nullptr;
  int _level = 0;
  engine::RoutineHandle _timedAddition;
  int _timedRest = 0;  // what the running timed addition has still to add
  engine::Subscription beforeSave_;
  // Replaced by each Construct, so a second one never levels up twice per full bar.
  engine::Subscription counterChanged_, barChanged_, barFilled_;
};

}  // namespace CodeBase
