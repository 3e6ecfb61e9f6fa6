#pragma once
// The rhythm lanes as a challenge mini-game. While shown it runs the rhythm game and hides the play
// panel's tap area (the lanes take their own presses), and turns the game's hits and misses into
// views, floating scores and outcomes. Unlike the sliders it adds each hit's points unscaled; only
// the floating score shows them times the level factor and the views booster.
#include "CodeBase/QTE/BaseScoringSlider.h"
#include "CodeBase/QTE/Rhythm/RhythmGameplay.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace CodeBase {

class RhythmScoringAdapter : public BaseScoringSlider {
 public:
  void Show() override;
  void Hide() override;
  void HandleInput(const engine::ui::PointerEventData&) override {}

  void SetGameplay(RhythmGameplay* game) { gameplay = game; }
  void SetTapButton(engine::GameObject* button) { tapButton = button; }
  RhythmGameplay* Gameplay() const { return gameplay.Get(); }
  bool Subscribed() const { return _subscribed; }

 protected:
  void Move() override {}
  void ResetRuntime() override;

 private:
  void HandleHit(const RhythmGameplay::HitInfo& hit);
  void HandleMiss(const RhythmGameplay::MissInfo& miss);

  engine::Ref<RhythmGameplay> gameplay;
  engine::Ref<engine::GameObject> tapButton;
  bool _subscribed = false;
  engine::Subscription hitSubscription_, missSubscription_;
};

}  // namespace CodeBase
