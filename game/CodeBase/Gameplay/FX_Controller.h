#pragma once
// Dresses one mini-game's outcomes: a particle burst and a sound for every success and every
// failure. Each effect is gated by the other effect's object: the failure effect plays only while
// the success effect's object is on, and the success effect only while the failure effect's
// object is on. Both objects lie under their challenge's props, so only the shown challenge's
// effects play. The pump's success sound repeats five times, half a second of game time apart, on
// the audio service, so it runs to its end whatever the scene does.
#include "CodeBase/Infrastructure/SoundType.h"
#include "CodeBase/QTE/BaseScoringSlider.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/render/ParticleEffect.h"

namespace CodeBase {

class FX_Controller : public engine::Component {
 public:
  // Scene data.
  SoundType _successSound = SoundType::Farting;
  SoundType _failSound = SoundType::Farting;
  engine::Ref<engine::ParticleEffect> _succesFx;
  engine::Ref<engine::ParticleEffect> _failFx;
  engine::Ref<BaseScoringSlider> _scoringSlider;

  static constexpr int kPumpUpPlays = 5;
  static constexpr float kPumpUpGap = 0.5f;

  // Joins the mini-game's outcomes for as long as this component lives.
  void Start() override;

 private:
  void OnSuccess();
  void OnFail();
};

}  // namespace CodeBase
