/*
 * Subscribes to the game's two events and turns each hit or miss into views, a floating score and
 * an outcome.
 */
#include "CodeBase/QTE/Rhythm/RhythmScoringAdapter.h"

#include "CodeBase/QTE/ShownScore.h"

namespace CodeBase {

void RhythmScoringAdapter::Attach(RhythmGameplay& game) {
  // The handlers hold a reference that is checked on each call, so an event raised after the
  // adapter is gone does nothing.
  engine::Ref<RhythmScoringAdapter> self(this);
  hitSubscription_ = game.OnHit.Subscribe([self](const RhythmGameplay::HitInfo& hit) {
    if (RhythmScoringAdapter* a = self.Get()) a->HandleHit(hit);
  });
  missSubscription_ = game.OnMiss.Subscribe([self](const RhythmGameplay::MissInfo& miss) {
    if (RhythmScoringAdapter* a = self.Get()) a->HandleMiss(miss);
  });
}

void RhythmScoringAdapter::HandleHit(const RhythmGameplay::HitInfo& hit) {
  AddViews(hit.points);
  // 150 points with booster 2 and level factor 1.5 show as 450, while 150 are added.
  ShowScoreAtPointer(ShownScore(_levelFactor, hit.points, _boosterMultiply), {1, 1, 1, 1}, hit.pointerScreenPos);
  onSuccess.Raise();
}

void RhythmScoringAdapter::HandleMiss(const RhythmGameplay::MissInfo& miss) {
  AddViews(0);  // also for a note that passed: the likes maker reads it as a miss
  if (miss.fromInput) onFail.Raise();
}

}  // namespace CodeBase
