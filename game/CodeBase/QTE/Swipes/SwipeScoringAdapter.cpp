/*
 * Subscribes to the game's hit and miss events and turns them into views and outcomes. A hit adds
 * views, shows a floating score and reports success; a miss reports failure.
 */
#include "CodeBase/QTE/Swipes/SwipeScoringAdapter.h"

#include "CodeBase/QTE/ShownScore.h"

namespace CodeBase {

void SwipeScoringAdapter::Attach(SwipeArrowsGameplay& game) {
  // The callbacks look the adapter up at the time of the event, so one that arrives after its
  // destruction does nothing.
  engine::Ref<SwipeScoringAdapter> self(this);
  hitSubscription_ = game.OnSwipeHit.Subscribe([self](const SwipeArrowsGameplay::SwipeHitInfo& hit) {
    if (SwipeScoringAdapter* a = self.Get()) a->HandleHit(hit);
  });
  missSubscription_ = game.OnSwipeMiss.Subscribe([self](const SwipeArrowsGameplay::SwipeMissInfo& miss) {
    if (SwipeScoringAdapter* a = self.Get()) a->HandleMiss(miss);
  });
}

void SwipeScoringAdapter::HandleHit(const SwipeArrowsGameplay::SwipeHitInfo& hit) {
  AddViews(hit.points);
  ShowScoreAtPointer(ShownScore(_levelFactor, hit.points, _boosterMultiply), {1, 1, 1, 1}, hit.pointerScreenPos);
  onSuccess.Raise();
}

void SwipeScoringAdapter::HandleMiss(const SwipeArrowsGameplay::SwipeMissInfo& miss) {
  if (!miss.fromInput) return;  // the game raises no other kind
  AddViews(0);  // the likes maker reads a change by nothing as the miss
  onFail.Raise();
}

}  // namespace CodeBase
