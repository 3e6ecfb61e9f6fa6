#pragma once
// The swipe arrows as a challenge mini-game. While shown it runs the swipe game and hides the play
// panel's tap area (the swipe surface takes the gestures), and turns the game's hits and misses
// into views, floating scores and outcomes. Like the rhythm adapter it adds each hit's points
// unscaled; only the floating score shows them times the level factor and the views booster.
#include "CodeBase/QTE/MiniGameAdapter.h"
#include "CodeBase/QTE/Swipes/SwipeArrowsGameplay.h"

namespace CodeBase {

class SwipeScoringAdapter : public MiniGameAdapter<SwipeArrowsGameplay> {
 public:
  void SetTapButtonToHide(engine::GameObject* button) { tapButtonToHide = button; }

 protected:
  void Attach(SwipeArrowsGameplay& game) override;
  engine::GameObject* TapArea() const override { return tapButtonToHide.Get(); }

 private:
  void HandleHit(const SwipeArrowsGameplay::SwipeHitInfo& hit);
  void HandleMiss(const SwipeArrowsGameplay::SwipeMissInfo& miss);

  engine::Ref<engine::GameObject> tapButtonToHide;
};

}  // namespace CodeBase
