#include "CodeBase/QTE/Swipes/SwipeScoringAdapter.h"

#include "CodeBase/QTE/ShownScore.h"

namespace CodeBase {

void SwipeScoringAdapter::Show() {
  BaseScoringSlider::Show();
  SwipeArrowsGameplay* game = gameplay.Get();
  if (game && !_subscribed) {
    engine::Ref<SwipeScoringAdapter> self(this);
    hitSubscription_ = game->OnSwipeHit.Subscribe([self](const SwipeArrowsGameplay::SwipeHitInfo& hit) {
      if (SwipeScoringAdapter* a = self.Get()) a->HandleHit(hit);
    });
    missSubscription_ = game->OnSwipeMiss.Subscribe([self](const SwipeArrowsGameplay::SwipeMissInfo& miss) {
      if (SwipeScoringAdapter* a = self.Get()) a->HandleMiss(miss);
    });
    _subscribed = true;
  }
  if (game) game->StartMode(true);
  if (engine::GameObject* tap = tapButtonToHide.Get()) tap->SetActive(false);
}

void SwipeScoringAdapter::Hide() {
  SwipeArrowsGameplay* game = gameplay.Get();
  if (game && _subscribed) {
    hitSubscription_.Reset();
    missSubscription_.Reset();
    _subscribed = false;
  }
  if (game) {
    game->SetEnabled(false);
    game->Owner().SetActive(false);
  }
  if (engine::GameObject* tap = tapButtonToHide.Get()) tap->SetActive(true);
  BaseScoringSlider::Hide();
}

void SwipeScoringAdapter::ResetRuntime() {
  BaseScoringSlider::ResetRuntime();
  if (SwipeArrowsGameplay* game = gameplay.Get()) {
    game->SetEnabled(true);  // its object's active state stays as it is
    game->ResetAndClear(true);
  }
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
