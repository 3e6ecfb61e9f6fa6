// The home scene's pump-up, guitar and dance sets as the challenge activator switches them.
#include "Scenes/StuntSets.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CodeBase/Gameplay/Challenges/ChallengeActivator.h"
#include "CodeBase/Gameplay/EmojiController.h"
#include "CodeBase/Infrastructure/GameData.h"
#include "CodeBase/QTE/ForceSliderScoringZone.h"
#include "CodeBase/QTE/Rhythm/RhythmScoringAdapter.h"
#include "CodeBase/QTE/Swipes/SwipeScoringAdapter.h"
#include "Scenes/SceneNames.h"
#include "ServiceRoot.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/render/Animator.h"
#include "engine/ui/Screen.h"

using namespace CodeBase;

namespace {

constexpr double kDt = 1.0 / 60;

// What the home scene should show for one challenge: the game that runs, its music, the sound of
// each outcome, and whether the general tap area is switched off meanwhile.
struct Stunt {
  ChallengeType type;
  const char* game;  // the mini-game's object under UI/Play/Area
  MusicType music;
  SoundType success, fail;
  bool hidesTap;
};
constexpr Stunt kStunts[] = {
    {ChallengeType::PumpUp, "ForceSlider", MusicType::Pump, SoundType::PumpUp, SoundType::Farting, false},
    {ChallengeType::GuitarPlay, "Rhythm", MusicType::Guitar, SoundType::Guitar, SoundType::GuitarFail, true},
    {ChallengeType::Dance, "Swipe", MusicType::Dance, SoundType::DanceSuccess, SoundType::DanceFail, true},
};

// Runs each test on a freshly loaded home scene. The engine is declared first, so it exists before
// the tracked services and outlives them when the fixture is destroyed.
class StuntSets : public ::testing::Test {
 public:
  StuntSets() {
    engine::ui::Screen::SetSize({1080, 1920});
    // Registration has to come before the load below, which asks for the home scene by its
    // constant.
    Scenes::RegisterAll();
    EXPECT_TRUE(LoadGameData(DefaultDataDirectory()).empty());
    services.TrackSounds({SoundType::PumpUp, SoundType::Farting, SoundType::Guitar, SoundType::GuitarFail,
                          SoundType::DanceSuccess, SoundType::DanceFail});
    // Captures the log for the load and the first frame only; it ends with the constructor, so the
    // tests themselves run without it.
    engine::LogCapture quiet;
    EXPECT_TRUE(e.Scenes().LoadImmediately(Scenes::kHome));
    e.Step(kDt);  // the activator starts the default challenge
    activator = e.Find("World/Challenges")->GetComponent<ChallengeActivator>();
  }

  // Chooses a challenge by raising the selection event of the activator's view, then runs one
  // frame. If the asset is missing the test is marked failed but goes on: nothing is raised, the
  // earlier challenge stays, and null is returned.
  const Challenge* Select(ChallengeType type) {
    const Challenge* challenge =
        engine::AssetDatabase::Shared().Get<Challenge>(std::string("Challenges/") + ChallengeTypeName(type));
    EXPECT_NE(challenge, nullptr);
    if (challenge) activator->_challengesView->OnSelected.Raise(challenge);
    e.Step(kDt);  // the chosen set's effects join their mini-game on their first frame
    return challenge;
  }
  // Looks the game up through the base class, so one helper serves all three kinds of mini-game.
  // The result is null when the object or its component is absent.
  BaseScoringSlider* Game(const Stunt& s) {
    engine::GameObject* obj = e.Find(std::string("UI/Play/Area/") + s.game);
    return obj ? obj->GetComponent<BaseScoringSlider>() : nullptr;
  }
  // True when the set's own object and both of its bursts are switched on; one of them being off
  // is enough for false. A missing set also reads as off, which is why the first test looks up
  // props by name as well.
  bool PropsOn(ChallengeType type) {
    engine::GameObject* own = e.Find(std::string("World/Props/") + ChallengeTypeName(type));
    if (!own || !own->ActiveSelf()) return false;
    for (const char* burst : {"Effects/Success", "Effects/Fail"})
      if (!own->Find(burst)->ActiveSelf()) return false;
    return true;
  }

  engine::Engine e;
  testsupport::ServiceRoot services;
  ChallengeActivator* activator = nullptr;
};

}  // namespace

TEST_F(StuntSets, EachChallengeShowsOnlyItsGameAndPropsAndTheTapAreaWhereItTakesTaps) {
  ASSERT_NE(activator, nullptr);
  // Nothing has been chosen yet, so this also requires the default challenge to be none of the
  // three in the table.
  for (const Stunt& s : kStunts) {
    SCOPED_TRACE(ChallengeTypeName(s.type));
    ASSERT_NE(Game(s), nullptr);
    EXPECT_FALSE(Game(s)->Owner().ActiveSelf()) << "inactive until chosen";
    EXPECT_FALSE(PropsOn(s.type));
  }
  EXPECT_FALSE(e.Find("UI/Play/Area/SwipeArrows")->ActiveSelf());
  EXPECT_NE(e.Find("World/Props/PumpUp/Dumbbells"), nullptr);
  EXPECT_NE(e.Find("World/Props/PumpUp/Pump"), nullptr);
  EXPECT_NE(e.Find("World/Props/GuitarPlay/Guitar"), nullptr);
  EXPECT_NE(e.Find("World/Props/Dance/DiscoLight"), nullptr);
  engine::GameObject* tap = e.Find("UI/Play/Area/Tap");
  ASSERT_NE(tap, nullptr);

  engine::Animator* character = e.Find("World/Character")->GetComponent<engine::Animator>();
  // The table is walked without a reset in between, so each choice after the first proves two
  // things: the new set comes on and the one before it goes off.
  for (const Stunt& chosen : kStunts) {
    SCOPED_TRACE(ChallengeTypeName(chosen.type));
    const Challenge* challenge = Select(chosen.type);
    ASSERT_NE(challenge, nullptr);
    const ChallengeObjects* set = activator->ActiveChallenge();
    ASSERT_NE(set, nullptr);
    EXPECT_EQ(set->challengeType, chosen.type);
    EXPECT_EQ(set->challengeMusic, chosen.music);
    EXPECT_EQ(set->scoringSlider.Get(), Game(chosen));
    EXPECT_EQ(character->GetAnimationSet(), challenge->animatorController);
    for (const Stunt& s : kStunts) {
      // Both loops bind references to elements of the same array, so equal addresses mean the same
      // row. While GuitarPlay is chosen, this is true for Rhythm and false for ForceSlider and
      // Swipe.
      const bool on = &s == &chosen;
      EXPECT_EQ(Game(s)->Owner().ActiveSelf(), on) << ChallengeTypeName(s.type);
      EXPECT_EQ(Game(s)->IsActive(), on) << ChallengeTypeName(s.type);
      EXPECT_EQ(PropsOn(s.type), on) << ChallengeTypeName(s.type);
    }
    EXPECT_EQ(tap->ActiveSelf(), !chosen.hidesTap);
    EXPECT_EQ(e.Find("UI/Play/Area/SwipeArrows")->ActiveSelf(), chosen.type == ChallengeType::Dance);
  }

  // Back to the spaghetti: every set of these is off and the tap area takes the taps again.
  Select(ChallengeType::SpaghettiBreak);
  for (const Stunt& s : kStunts) {
    EXPECT_FALSE(Game(s)->Owner().ActiveSelf()) << ChallengeTypeName(s.type);
    EXPECT_FALSE(PropsOn(s.type)) << ChallengeTypeName(s.type);
  }
  EXPECT_FALSE(e.Find("UI/Play/Area/SwipeArrows")->ActiveSelf());
  EXPECT_TRUE(tap->ActiveSelf());
}

// Every outcome of the chosen game plays its effect and sound, the character's stunt animation
// and a face; the sets chosen before stay silent although their effects still listen.
TEST_F(StuntSets, OutcomesPlayTheChosenSetsSoundsAnimationsAndFacesOnly) {
  ASSERT_NE(activator, nullptr);
  engine::GameObject* characterObj = e.Find("World/Character");
  auto* face = characterObj->GetComponent<EmojiController>();
  auto* animator = characterObj->GetComponent<engine::Animator>();
  ASSERT_TRUE(face && face->MeshRenderer() && animator);

  for (const Stunt& chosen : kStunts) {
    SCOPED_TRACE(ChallengeTypeName(chosen.type));
    Select(chosen.type);
    e.StepFrames(30, kDt);  // let the ramps of an earlier round end
    // Drops the counts collected so far, so the next read holds nothing but the sounds of the
    // outcomes raised below.
    services.Sounds();

    // The outcome is raised on every game, the inactive ones included. The Dance round is the
    // strictest, since all three sets have been on by then: DanceSuccess must count 1 while PumpUp
    // and Guitar count 0.
    for (const Stunt& s : kStunts) Game(s)->onSuccess.Raise();
    auto sounds = services.Sounds();
    for (const Stunt& s : kStunts) EXPECT_EQ(sounds[s.success], &s == &chosen ? 1 : 0) << ChallengeTypeName(s.type);
    // The sounds are counted straight after the event, but the animation state and the face are
    // read after one more frame.
    e.Step(kDt);
    EXPECT_EQ(animator->CurrentState(), "Action");
    EXPECT_GT(face->MeshRenderer()->GetBlendShapeWeight(EmojiController::_happyBlendShape), 0);
    EXPECT_FLOAT_EQ(face->MeshRenderer()->GetBlendShapeWeight(EmojiController::_sadBlendShape), 0);

    e.StepFrames(150, kDt);  // a pump's repeats end after 2 s
    // The wait above lasts 2.5 s; clearing the counts after it keeps anything played meanwhile out
    // of the fail check.
    services.Sounds();
    for (const Stunt& s : kStunts) Game(s)->onFail.Raise();
    sounds = services.Sounds();
    for (const Stunt& s : kStunts) EXPECT_EQ(sounds[s.fail], &s == &chosen ? 1 : 0) << ChallengeTypeName(s.type);
    e.Step(kDt);
    EXPECT_EQ(animator->CurrentState(), "Fail");
    EXPECT_GT(face->MeshRenderer()->GetBlendShapeWeight(EmojiController::_sadBlendShape), 0);
  }
}
