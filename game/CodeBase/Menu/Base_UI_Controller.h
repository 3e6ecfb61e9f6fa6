#pragma once
// The composition root of a content scene's screens. When its object wakes it builds the model
// objects several panels share from the saved progress (money, coins, subscribers, the level bar,
// the gameplay views and likes), constructs every panel in a fixed order, subscribes to their
// events, and then runs the road of one challenge: start, fade-in, timer, results, claim and
// payment, or abandonment. Panels never call it; it only answers their events.
//
// The scene is assembled once more at start-up as a check, before the service root exists; the
// controller therefore reads the root and the record only in Awake.
#include <memory>

#include "CodeBase/Counters/Bar.h"
#include "CodeBase/Counters/Counter.h"
#include "CodeBase/Counters/LevelUpView.h"
#include "CodeBase/Gameplay/Boosters/BoosterGiverView.h"
#include "CodeBase/Gameplay/PlayerAnimator.h"
#include "CodeBase/Gameplay/SpawnCountersEffectSystem.h"
#include "CodeBase/Gameplay/TimerView.h"
#include "CodeBase/Map/MapView.h"
#include "CodeBase/Menu/BaseMenuView.h"
#include "CodeBase/Menu/GameplayView.h"
#include "CodeBase/Menu/PlayerProfileView.h"
#include "CodeBase/Menu/StatsView.h"
#include "CodeBase/Menu/WinnerView.h"
#include "CodeBase/Progress/Progress.h"
#include "CodeBase/Shops/Purchases/PurchasesView.h"
#include "CodeBase/Shops/ShopView.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"

namespace CodeBase {

class Base_UI_Controller : public engine::Component {
 public:
  // Scene data.
  engine::Ref<BaseMenuView> _menuView;
  engine::Ref<GameplayView> _gameplayView;
  engine::Ref<ShopView> _bloggersShopView;
  engine::Ref<WinnerView> _winnerView;
  engine::Ref<TimerView> _timerView;
  engine::Ref<StatsView> _statsView;
  engine::Ref<PurchasesView> _puchasesView;  // shown over the menu by the purchases and add buttons
  engine::Ref<PlayerProfileView> _profileView;
  engine::Ref<BoosterGiverView> _bosterGiverView;
  engine::Ref<engine::ui::Button> _settingsButton;
  engine::Ref<engine::ui::Button> _aboutAuthorsButton;
  engine::Ref<MapView> _mapView;
  engine::Ref<engine::ui::Button> _mapButton;
  engine::Ref<SpawnCountersEffectSystem> _effectSpawner;
  engine::Ref<LevelUpView> _levelUpView;
  engine::Ref<PlayerAnimator> _playerAnimator;

  void Awake() override;

  // The live model objects (null before Awake).
  Counter* Money() const { return _money.get(); }
  Counter* Coins() const { return _coins.get(); }
  Counter* Subscribers() const { return _subscribers.get(); }
  Counter* GameplayViews() const { return _gameplayViewsCounter.get(); }
  Counter* GameplayLikes() const { return _gameplayLikesCounter.get(); }

 protected:
  Base_UI_Controller() = default;

  virtual void Construct();
  virtual void StartGameplay();
  virtual void OpenChallenges();
  void ShowMain();
  SubscribersView* SV() const;

  std::unique_ptr<Counter> _money;
  std::unique_ptr<Counter> _coins;
  std::unique_ptr<Counter> _subscribers;
  std::unique_ptr<Bar> _subscribersBar;
  std::unique_ptr<Counter> _gameplayLikesCounter;
  std::unique_ptr<Counter> _gameplayViewsCounter;
  Progress* _progress = nullptr;

 private:
  void StartTimer();
  void OpenBloggers();
  void ShowWinner();
  void CloseWinner(int money, int coins, int subscribers);
  void ResetSlider();
  void StopGameplay();
  void ShowPurchases();
  void SetCornerButtons(bool active);
  // Subscribes `handler` to the click of `button`, in this controller's bag.
  template <class F>
  void OnClick(const engine::Ref<engine::ui::Button>& button, F handler) {
    if (engine::ui::Button* b = button.Get()) Bag().Add(b->onClick.Subscribe(std::move(handler)));
  }
};

}  // namespace CodeBase
