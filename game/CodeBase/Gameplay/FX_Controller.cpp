/*
 * Subscribes to the mini-game's outcomes at start and answers each with a burst and then a sound,
 * provided the opposite effect's object is on.
 */
#include "CodeBase/Gameplay/FX_Controller.h"

#include <string>

#include "CodeBase/Infrastructure/AudioPooler.h"
#include "CodeBase/Infrastructure/Bootstrap.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

namespace CodeBase {

namespace {
AudioPooler* Audio() {
  Bootstrap* root = Bootstrap::Instance();
  return root ? root->AudioPooler().Get() : nullptr;
}
// A missing effect counts as off, so without _failFx a success plays neither burst nor sound.
bool OwnFlagOn(const engine::Ref<engine::ParticleEffect>& fx) {
  const engine::ParticleEffect* p = fx.Get();
  return p && p->Owner().ActiveSelf();
}
}  // namespace

void FX_Controller::Start() {
  BaseScoringSlider* slider = _scoringSlider.Get();
  if (!slider) {
    engine::Log::ErrorOnce("FX_Controller:" + std::to_string(Slot()) + ":" + std::to_string(Generation()),
                           "FX_Controller: no mini-game is set; its effects never play");
    return;
  }
  // The handlers capture this component, so the subscriptions go into its bag and must not outlive
  // it.
  Bag().Add(slider->onSuccess.Subscribe([this] { OnSuccess(); }));
  Bag().Add(slider->onFail.Subscribe([this] { OnFail(); }));
}

void FX_Controller::OnFail() {
  if (!OwnFlagOn(_succesFx)) return;
  if (engine::ParticleEffect* fx = _failFx.Get()) fx->Play();
  if (AudioPooler* audio = Audio()) audio->PlaySound(_failSound);
}

void FX_Controller::OnSuccess() {
  if (!OwnFlagOn(_failFx)) return;
  if (engine::ParticleEffect* fx = _succesFx.Get()) fx->Play();
  // Looked up after the burst has started, so a missing audio service costs only the sound.
  AudioPooler* audio = Audio();
  if (!audio) return;
  // Only the success side repeats; the same sound set as _failSound plays once.
  if (_successSound == SoundType::PumpUp) audio->PlaySoundRepeat(SoundType::PumpUp, kPumpUpPlays, kPumpUpGap);
  else audio->PlaySound(_successSound);
}

}  // namespace CodeBase
