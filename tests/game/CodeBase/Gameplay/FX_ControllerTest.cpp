/*
 * Checks that an FX_Controller turns the outcomes of a mini-game into particle bursts and sounds.
 * The tests raise the slider's onSuccess or onFail by hand, step the engine and read two results:
 * the particle count of an effect and the plays counted by the service root. Reading
 * services.Sounds() also empties its counts, so a read covers just the time since the read before.
 * Frames have a fixed length, which lets the tests pin repeats to exact frames.
 */
#include "CodeBase/Gameplay/FX_Controller.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "ServiceRoot.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

using namespace CodeBase;

namespace {

// A mini-game whose outcomes the tests raise themselves.
class OutcomeSlider : public BaseScoringSlider {
 public:
  void HandleInput(const engine::ui::PointerEventData&) override {}

 protected:
  void Move() override {}
};

// The order of the fields matters: the engine is built first and destroyed last, so it is there
// for the services and for the scene objects that the later initialisers create.
class FxTest : public ::testing::Test {
 public:
  FxTest() { services.TrackSounds({SoundType::Spaghetti, SoundType::Farting, SoundType::PumpUp, SoundType::Guitar}); }

  // An effect pair under `props`, following `slider`, joined on its first frame.
  FX_Controller& Make(SoundType success, SoundType fail) {
    auto& fx = props.AddComponent<FX_Controller>();
    fx._successSound = success;
    fx._failSound = fail;
    fx._succesFx = &engine::GameObject::Create("Success", &props).AddComponent<engine::ParticleEffect>();
    fx._failFx = &engine::GameObject::Create("Fail", &props).AddComponent<engine::ParticleEffect>();
    for (auto* p : {fx._succesFx.Get(), fx._failFx.Get()}) {
      // Without loop and rate, a burst of 12 makes one play worth exactly 12 particles, so the
      // count tells one play from none or two.
      p->loop = false;
      p->burst = 12;
      p->rate = 0;
    }
    // The slider must be set before the first step, because that is when the controller joins its
    // events. The read after the step throws away any counts from the set-up.
    fx._scoringSlider = slider;
    e.Step(0.01);
    services.Sounds();
    return fx;
  }
  // The plays of `type` in each of `frames` frames of `dt`.
  std::vector<int> Plays(SoundType type, int frames, double dt) {
    std::vector<int> out;
    for (int i = 0; i < frames; ++i) {
      e.Step(dt);
      out.push_back(services.Sounds()[type]);
    }
    return out;
  }

  engine::Engine e;
  testsupport::ServiceRoot services;
  engine::GameObject& props = engine::GameObject::Create("Props");
  OutcomeSlider* slider = &engine::GameObject::Create("Slider").AddComponent<OutcomeSlider>();
};

}  // namespace

// Each effect plays only while the other effect's object is on (its own flag).
TEST_F(FxTest, EachEffectIsGatedByTheOtherEffectsObject) {
  FX_Controller& fx = Make(SoundType::Spaghetti, SoundType::Farting);
  struct Case {
    bool successOn, failOn;
    bool outcomeIsSuccess;
    bool plays;
  } cases[] = {
      {true, true, true, true},   {true, true, false, true},  {true, false, true, false},
      {false, true, false, false}, {false, true, true, true}, {true, false, false, true},
  };
  for (const Case& c : cases) {
    // Particles left over from the case before would be counted again, so both effects start
    // empty.
    fx._succesFx->Clear();
    fx._failFx->Clear();
    fx._succesFx->Owner().SetActive(c.successOn);
    fx._failFx->Owner().SetActive(c.failOn);
    (c.outcomeIsSuccess ? slider->onSuccess : slider->onFail).Raise();
    const engine::ParticleEffect& effect = c.outcomeIsSuccess ? *fx._succesFx : *fx._failFx;
    // One read has to serve all the checks below, since a second call would find the counts
    // already emptied.
    const auto sounds = services.Sounds();
    const int plays = sounds[c.outcomeIsSuccess ? SoundType::Spaghetti : SoundType::Farting];
    EXPECT_EQ(plays, c.plays ? 1 : 0) << c.successOn << c.failOn << c.outcomeIsSuccess;
    // A burst on a switched-off object is played but shows nothing.
    const bool shown = c.plays && effect.Owner().ActiveSelf();
    EXPECT_EQ(effect.ParticleCount(), shown ? 12u : 0u) << c.successOn << c.failOn << c.outcomeIsSuccess;
    EXPECT_EQ(sounds[SoundType::Spaghetti] + sounds[SoundType::Farting], plays) << "only the outcome's own sound";
  }
}

TEST_F(FxTest, PumpUpRepeatsFiveTimesAndOverlappingRepeatsOutliveTheScene) {
  Make(SoundType::PumpUp, SoundType::Farting);
  slider->onSuccess.Raise();
  EXPECT_EQ(services.Sounds()[SoundType::PumpUp], 1) << "the first play at once";
  std::vector<int> plays = Plays(SoundType::PumpUp, 2, 0.1);
  slider->onSuccess.Raise();  // 0.2 s later
  // The immediate play of the second success comes after that frame's counts were read, so it is
  // added to the 0.2 s entry by hand.
  plays.back() += services.Sounds()[SoundType::PumpUp];
  // The challenge's objects go; the repeats run on the audio service.
  engine::Destroy(&props);
  engine::Destroy(&slider->Owner());
  for (int n : Plays(SoundType::PumpUp, 28, 0.1)) plays.push_back(n);
  // Frames at 0.1 .. 3.0 s: plays at 0.5, 1.0, 1.5, 2.0 and, 0.2 s behind, 0.2 .. 2.2.
  std::vector<int> want(30, 0);
  // Entry i is the frame at (i + 1) × 0.1 s. Entries 4, 9, 14 and 19 are repeats of the first
  // success; 1, 6, 11, 16 and 21 are the second success with its repeats. With the play counted
  // before the frames that makes 1 + 9 = 10, five for each success.
  for (int i : {1, 4, 6, 9, 11, 14, 16, 19, 21}) want[static_cast<std::size_t>(i)] = 1;
  EXPECT_EQ(plays, want);
  int total = 1;
  for (int n : plays) total += n;
  EXPECT_EQ(total, 10);
}

TEST_F(FxTest, AnyOtherSuccessSoundPlaysOnceAndAStoppedClockHoldsTheRepeat) {
  FX_Controller& fx = Make(SoundType::Guitar, SoundType::Farting);
  slider->onSuccess.Raise();
  EXPECT_EQ(services.Sounds()[SoundType::Guitar], 1);
  std::vector<int> later = Plays(SoundType::Guitar, 30, 0.1);
  EXPECT_EQ(std::count(later.begin(), later.end(), 1), 0);

  // The sound is changed after the controller has joined the slider, and the next success already
  // uses it.
  fx._successSound = SoundType::PumpUp;
  slider->onSuccess.Raise();
  services.Sounds();
  e.SetTimeScale(0);
  std::vector<int> held = Plays(SoundType::PumpUp, 20, 0.1);
  EXPECT_EQ(std::count(held.begin(), held.end(), 1), 0) << "the waits are in game time";
  e.SetTimeScale(1);
  std::vector<int> resumed = Plays(SoundType::PumpUp, 25, 0.1);
  // The immediate play went with the read above, so just the four repeats at 0.5, 1.0, 1.5 and 2.0
  // s are left, well inside these 2.5 s.
  EXPECT_EQ(std::count(resumed.begin(), resumed.end(), 1), 4);
}

TEST_F(FxTest, WithoutAMiniGameItLogsOnceAndNeverPlays) {
  engine::LogCapture log;
  auto& fx = props.AddComponent<FX_Controller>();
  fx._succesFx = &engine::GameObject::Create("Success", &props).AddComponent<engine::ParticleEffect>();
  fx._failFx = &engine::GameObject::Create("Fail", &props).AddComponent<engine::ParticleEffect>();
  e.StepFrames(3, 0.1);
  // The fixture's slider exists but was not assigned to this controller, so its event must not
  // reach the effects.
  slider->onSuccess.Raise();
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
  EXPECT_EQ(fx._succesFx->ParticleCount(), 0u);
}
