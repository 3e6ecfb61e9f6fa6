#pragma once
// The results panel. It opens when the challenge time is up, shows the views and likes the
// challenge earned, one second later turns views into money and likes into coins with flying
// coins and counts up the subscribers they earn, and one second after that offers two claims:
// a plain one followed by an interstitial, and a doubled one that needs a watched rewarded
// advertisement. A claim hands the three amounts to the scene controller, which pays them.
//
// One showing pays once: the first claim closes claiming until the next Show, so a late or
// repeated reward, or a plain claim after a doubled one, raises nothing. A claim first finishes
// the panel's own flights and count-up, so it pays every unit the results were converting.
#include <memory>

#include "CodeBase/Counters/Counter.h"
#include "CodeBase/Counters/CounterView.h"
#include "CodeBase/Counters/SubscribersView.h"
#include "CodeBase/Gameplay/SpawnCountersEffectSystem.h"
#include "CodeBase/Menu/UI_Panel.h"
#include "engine/Event.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace CodeBase {

class WinnerView : public UI_Panel {
 public:
  // Scene data.
  engine::Ref<engine::ui::Button> _claimButton;
  engine::Ref<engine::ui::Button> _claimX2Button;
  engine::Ref<CounterView> _moneyCounterView;
  engine::Ref<CounterView> _viewsCounterView;
  engine::Ref<CounterView> _coinsCounterView;
  engine::Ref<CounterView> _likesCounterView;
  engine::Ref<CounterView> _subscribersCounterView;

  // The gameplay counters belong to the scene controller and outlive the panel.
  void Construct(Counter& views, Counter& likes, SpawnCountersEffectSystem& effectSpawner,
                 SubscribersView& subscribersView);
  using UI_Panel::Construct;
  void Construct() override;
  void Show() override;

  // Where the claimed coins start their flights into the header.
  engine::ui::RectTransform* MoneyRect() const;
  engine::ui::RectTransform* CoinsRect() const;

  // The panel's own results (0 before Construct).
  int MoneyResult() const { return _moneyCounter ? _moneyCounter->CounterValue() : 0; }
  int CoinsResult() const { return _coinsCounter ? _coinsCounter->CounterValue() : 0; }
  int SubscribersResult() const { return _subscribersCounter ? _subscribersCounter->CounterValue() : 0; }
  bool CanClaim() const { return !_claimed; }

  // The amounts to pay: money, coins, subscribers.
  engine::Event<int, int, int> onClaim;
  engine::Event<int, int, int> onClaimX2;

 private:
  void ConvertCounters();
  void ActivateButtons();
  void DeactivateButtons();
  void Claim();
  void ClaimX2();
  void OnClaimX2();
  // Finishes this panel's running flights and its subscribers' count-up.
  void SettleResults();
  void DrawOwnCounter(std::unique_ptr<Counter>& counter, const engine::Ref<CounterView>& view);

  std::unique_ptr<Counter> _moneyCounter;
  Counter* _viewsCounter = nullptr;
  std::unique_ptr<Counter> _coinsCounter;
  Counter* _likesCounter = nullptr;
  std::unique_ptr<Counter> _subscribersCounter;
  engine::Ref<SpawnCountersEffectSystem> _effectSpawner;
  engine::Ref<SubscribersView> _subscribersView;
  int _subscribersTarget = 0;  // where the running count-up ends
  bool _claimed = false;
};

}  // namespace CodeBase
