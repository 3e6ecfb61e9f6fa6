#include "CodeBase/QTE/Rhythm/RhythmScoringAdapter.h"

#include "CodeBase/QTE/ShownScore.h"

namespace CodeBase {

void RhythmScoringAdapter::Show() {
  BaseScoringSlider::Show();
  RhythmGameplay* game = gameplay.Get();
  if (game && !_subscribed) {
    engine::Ref<RhythmScoringAdapter> self(this);
    hitSubscription_ = game->OnHit.Subscribe([self](const RhythmGameplay::HitInfo& hit) {
      if (RhythmScoringAdapter* a = self.Get()) a->HandleHit(hit);
    });
    missSubscription_ = game->OnMiss.Subscribe([self](const RhythmGameplay::MissInfo& miss) {
      if (RhythmScoringAdapter* a = self.Get()) a->HandleMiss(miss);
    });
    _subscribed = true;
  }
  if (game) game->StartMode(true);
  if (engine::GameObject* tap = tapButton.Get()) tap->SetActive(false);
}

void RhythmScoringAdapter::Hide() {
  RhythmGameplay* game = gameplay.Get();
  if (game && _subscribed) {
    hitSubscription_.Reset();
    missSubscription_.Reset();
    _subscribed = false;
  }
  if (game) {
    game->SetEnabled(false);
    game->Owner().SetActive(false);
  }
  if (engine::GameObject* tap = tapButton.Get()) tap->SetActive(true);
  BaseScoringSlider::Hide();
}

void RhythmScoringAdapter::ResetRuntime() {
  BaseScoringSlider::ResetRuntime();
  if (RhythmGameplay* game = gameplay.Get()) {
    game->SetEnabled(true);  // its object's active state stays as it is
    game->ResetAndClear(true);
  }
}

void RhythmScoringAdapter::HandleHit(const RhythmGameplay::HitInfo& hit) {
  AddViews(hit.points);
  ShowScoreAtPointer(ShownScore(_levelFactor, hit.points, _boosterMultiply), {1, 1, 1, 1}, hit.pointerScreenPos);
  onSuccess.Raise();
}

void RhythmScoringAdapter::HandleMiss(const RhythmGameplay::MissInfo& miss) {
  AddViews(0);  // also for a note that passed: the likes maker reads it as a miss
  if (miss.fromInput) onFail.Raise();
}

}  // namespace CodeBase
