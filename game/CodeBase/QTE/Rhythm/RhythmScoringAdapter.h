#pragma once
// The rhythm lanes as a challenge mini-game. While shown it runs the rhythm game and hides the play
// panel's tap area (the lanes take their own presses), and turns the game's hits and misses into
// views, floating scores and outcomes. Unlike the sliders it adds each hit's points unscaled; only
// the floating score shows them times the level factor and the views booster.
#include "CodeBase/QTE/MiniGameAdapter.h"
#include "CodeBase/QTE/Rhythm/RhythmGameplay.h"

namespace CodeBase {

class RhythmScoringAdapter : public MiniGameAdapter<RhythmGameplay> {
 public:
  void SetTapButton(engine::GameObject* button) { tapButton = button; }

 protected:
  void Attach(RhythmGameplay& game) override;
  engine::GameObject* TapArea() const override { return tapButton.Get(); }

 private:
  void HandleHit(const RhythmGameplay::HitInfo& hit);
  void HandleMiss(const RhythmGameplay::MissInfo& miss);

  engine::Ref<engine::GameObject> tapButton;
};

}  // namespace CodeBase
