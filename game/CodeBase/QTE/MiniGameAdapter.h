#pragma once
// What the rhythm and swipe adapters share: a mini-game that runs its own game component while
// shown. Showing starts the game (attaching to its events once) and hides the play panel's tap
// area, since the game takes its own presses; hiding detaches, switches the game off and brings
// the tap area back; a reset switches the game on again and clears it without touching its
// object's active state. Each adapter says how it attaches and what a hit or miss is worth.
#include "CodeBase/QTE/BaseScoringSlider.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace CodeBase {

template <class Game>
class MiniGameAdapter : public BaseScoringSlider {
 public:
  void Show() override {
    BaseScoringSlider::Show();
    Game* game = gameplay.Get();
    if (game && !_subscribed) {
      Attach(*game);
      _subscribed = true;
    }
    if (game) game->StartMode(true);
    if (engine::GameObject* tap = TapArea()) tap->SetActive(false);
  }

  void Hide() override {
    Game* game = gameplay.Get();
    if (game && _subscribed) {
      hitSubscription_.Reset();
      missSubscription_.Reset();
      _subscribed = false;
    }
    if (game) {
      game->SetEnabled(false);
      game->Owner().SetActive(false);
    }
    if (engine::GameObject* tap = TapArea()) tap->SetActive(true);
    BaseScoringSlider::Hide();
  }

  void HandleInput(const engine::ui::PointerEventData&) override {}

  void SetGameplay(Game* game) { gameplay = game; }
  Game* Gameplay() const { return gameplay.Get(); }
  bool Subscribed() const { return _subscribed; }

 protected:
  void Move() override {}
  void ResetRuntime() override {
    BaseScoringSlider::ResetRuntime();
    if (Game* game = gameplay.Get()) {
      game->SetEnabled(true);  // its object's active state stays as it is
      game->ResetAndClear(true);
    }
  }

  // Subscribes to the game's hit and miss events into the two subscriptions below.
  virtual void Attach(Game& game) = 0;
  // The play panel's tap area, hidden while the game is shown.
  virtual engine::GameObject* TapArea() const = 0;

  engine::Ref<Game> gameplay;
  bool _subscribed = false;
  engine::Subscription hitSubscription_, missSubscription_;
};

}  // namespace CodeBase
