#pragma once
// The swipe arrows as a challenge mini-game. While shown it runs the swipe game and hides the play
// panel's tap area (the swipe surface takes the gestures), and turns the game's hits and misses
// into views, floating scores and outcomes. Like the rhythm adapter it adds each hit's points
// unscaled; only the floating score shows them times the level factor and the views booster.
#include "CodeBase/QTE/BaseScoringSlider.h"
#include "CodeBase/QTE/Swipes/SwipeArrowsGameplay.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace CodeBase {

class SwipeScoringAdapter : public BaseScoringSlider {
 public:
  void Show() override;
  void Hide() override;
  void HandleInput(const engine::ui::PointerEventData&) override {}

  void SetGameplay(SwipeArrowsGameplay* game) { gameplay = game; }
  void SetTapButtonToHide(engine::GameObject* button) { tapButtonToHide = button; }
  SwipeArrowsGameplay* Gameplay() const { return gameplay.Get(); }
  bool Subscribed() const { return _subscribed; }

 protected:
  void Move() override {}
  void ResetRuntime() override;

 private:
  void HandleHit(const SwipeArrowsGameplay::SwipeHitInfo& hit);
  void HandleMiss(const SwipeArrowsGameplay::SwipeMissInfo& miss);

  engine::Ref<SwipeArrowsGameplay> gameplay;
  engine::Ref<engine::GameObject> tapButtonToHide;
  bool _subscribed = false;
  engine::Subscription hitSubscription_, missSubscription_;
};

}  // namespace CodeBase
