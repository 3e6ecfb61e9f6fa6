/*
 * Drives a ChallengeActivator through a whole test scene and checks what a switch of challenge
 * does to props, music, animation set, mini-game and outcome handlers. A test adds challenges and
 * scene sets to a ChallengeScene, sets the activator's _default, and steps one frame, in which the
 * activator takes that default up. Later switches go through SelectChallenge on the panel's view,
 * and outcomes are raised on the FakeMiniGame of a set. Results are read back from the player's
 * speed, from the pooler and from the scene's trace, which the sets' own success and fail events
 * fill. The last test drives PlayerAnimator alone, without the scene.
 */
#include "CodeBase/Gameplay/Challenges/ChallengeActivator.h"

#include <gtest/gtest.h>

#include "ChallengeScene.h"

using namespace CodeBase;
using testsupport::ChallengeScene;
using testsupport::FakeMiniGame;

namespace {

// An empty set passes both this check and PropsOff, and a set with one prop on and one off passes
// neither. So the two are not opposites, and each side of a switch is checked with the function
// that fits it.
bool PropsOn(const ChallengeObjects& set) {
  for (const auto& p : set.challengeObjects)
    if (!p->ActiveSelf()) return false;
  return true;
}
bool PropsOff(const ChallengeObjects& set) {
  for (const auto& p : set.challengeObjects)
    if (p->ActiveSelf()) return false;
  return true;
}
// A linear search by key for a track of this type. A track that turns up here after a switch, and
// was missing before it, shows that the switch asked the pooler for it.
bool Cached(const AudioPooler& pooler, MusicType type) {
  for (const auto& entry : pooler._cache)
    if (entry.first == type) return true;
  return false;
}

}  // namespace

TEST(ChallengeActivator, WithoutAPanelTheDefaultIsActiveFromTheFirstFrame) {
  ChallengeScene s;
  const Challenge& fishing = s.AddChallenge("Fishing", ChallengeType::Fishing);
  ChallengeObjects& set = s.AddSet(ChallengeType::Fishing, MusicType::Fishing);
  // The default has to be set before the first Frame, because that step is where the activator
  // takes it up. Before it ActiveChallenge is still null, as the next check confirms.
  s.activator->_default = &fishing;
  EXPECT_EQ(s.activator->ActiveChallenge(), nullptr);
  s.Frame();
  EXPECT_EQ(s.activator->ActiveChallenge(), &set);
  EXPECT_TRUE(ChallengeScene::Game(set).IsActive());
  // Exactly one Show: the start must not show the mini-game a second time.
  EXPECT_EQ(ChallengeScene::Game(set).shows, 1);
  EXPECT_TRUE(PropsOn(set));
  EXPECT_EQ(s.animator->GetAnimationSet(), fishing.animatorController);
}

// Speeds as float sums: each success adds 0.1 while below 2, so the tenth ends a little above 2
// and later ones change nothing; a failure, and only a failure, brings it back to 1.
TEST(ChallengeActivator, SuccessesSpeedTheCharacterUpToTheCapAndAFailureResetsIt) {
  ChallengeScene s;
  const Challenge& a = s.AddChallenge("Spaghetti", ChallengeType::SpaghettiBreak);
  const Challenge& b = s.AddChallenge("Pump", ChallengeType::PumpUp);
  ChallengeObjects& setA = s.AddSet(ChallengeType::SpaghettiBreak, MusicType::Spaghetti);
  s.AddSet(ChallengeType::PumpUp, MusicType::Pump);
  s.AddPanel();
  s.BuildPanel(0, {&a, &b});
  s.activator->_default = &a;
  s.Frame();

  FakeMiniGame& game = ChallengeScene::Game(setA);
  const float expected[] = {1.1f, 1.2f, 1.3f, 1.4f, 1.5f};
  // Five steps of 0.1 from 1 give 1.1 to 1.5. EXPECT_FLOAT_EQ allows the few units of rounding
  // that the repeated float addition leaves, while the check after the failure can be exact
  // because the speed is then 1 again.
  for (float speed : expected) {
    game.Succeed();
    EXPECT_FLOAT_EQ(s.player->Speed(), speed);
  }
  game.Fail();
  EXPECT_EQ(s.player->Speed(), 1.0f);
  // The game raises only its own events, while the trace is filled by listeners on the set's
  // events. Six entries in this order show that the activator passes each outcome on to the set
  // once.
  EXPECT_EQ(s.trace,
            std::vector<std::string>({"success SpaghettiBreak", "success SpaghettiBreak", "success SpaghettiBreak",
                                 "success SpaghettiBreak", "success SpaghettiBreak", "fail SpaghettiBreak"}));

  // The count starts again from 1 after the failure. The tenth success gives 2.0000002, and the
  // eleventh and twelfth must leave that very value, so the comparison is exact.
  for (int i = 1; i <= 12; ++i) {
    game.Succeed();
    if (i >= 10) {
      EXPECT_EQ(s.player->Speed(), 2.0000002f) << "success " << i;
    }
  }
  s.view->SelectChallenge(&b);
  EXPECT_EQ(s.player->Speed(), 2.0000002f) << "a change of challenge keeps the speed";
  s.player->ResetSpeed();
  EXPECT_EQ(s.player->Speed(), 1.0f);
}

TEST(ChallengeActivator, SwitchingMovesPropsMusicMiniGameAndHandlersToTheNewChallenge) {
  ChallengeScene s;
  const Challenge& a = s.AddChallenge("Spaghetti", ChallengeType::SpaghettiBreak);
  const Challenge& b = s.AddChallenge("Pump", ChallengeType::PumpUp);
  ChallengeObjects& setA = s.AddSet(ChallengeType::SpaghettiBreak, MusicType::Spaghetti, 2);
  ChallengeObjects& setB = s.AddSet(ChallengeType::PumpUp, MusicType::Pump, 1);
  s.AddPanel();
  s.BuildPanel(0, {&a, &b});
  s.activator->_default = &a;
  s.Frame();
  // Sixty frames are one second of game time. The asserts after it fix the starting point: A's
  // track is there and B's is not, so finding B's later can only come from the switch.
  for (int i = 0; i < 60; ++i) s.Frame();  // A's track loads and fades in
  ASSERT_TRUE(Cached(*s.services.pooler, MusicType::Spaghetti));
  ASSERT_FALSE(Cached(*s.services.pooler, MusicType::Pump));

  s.view->SelectChallenge(&b);
  FakeMiniGame& gameA = ChallengeScene::Game(setA);
  FakeMiniGame& gameB = ChallengeScene::Game(setB);
  // No frame is stepped between the selection and these checks, so props, mini-games, animation
  // set and active set must all change inside the SelectChallenge call. Only the music needs time.
  EXPECT_TRUE(PropsOff(setA));
  EXPECT_FALSE(gameA.IsActive());
  EXPECT_EQ(gameA.hides, 1);
  EXPECT_TRUE(PropsOn(setB));
  EXPECT_TRUE(gameB.IsActive());
  EXPECT_EQ(gameB.shows, 1);
  EXPECT_EQ(s.animator->GetAnimationSet(), b.animatorController);
  EXPECT_EQ(s.activator->ActiveChallenge(), &setB);
  // Loading and the crossfade take frames. The fade must have ended here, or the check further
  // down that a new one is running would prove nothing.
  for (int i = 0; i < 60; ++i) s.Frame();
  EXPECT_TRUE(Cached(*s.services.pooler, MusicType::Pump)) << "B's music";
  EXPECT_FALSE(s.services.pooler->_xfadeCo.IsRunning());

  s.trace.clear();
  // If the activator still listened to A, the trace would hold a success and a failure of
  // SpaghettiBreak before the success of PumpUp.
  gameA.Succeed();
  gameA.Fail();
  gameB.Succeed();
  EXPECT_EQ(s.trace, std::vector<std::string>({"success PumpUp"})) << "A's outcomes no longer count";
  EXPECT_FLOAT_EQ(s.player->Speed(), 1.1f);

  // Selecting the active challenge again runs the whole switch once more.
  s.view->SelectChallenge(&b);
  // The outgoing and the incoming set are the same one here, so its game is hidden and then shown:
  // one hide in all, and a second show on top of the one from the first switch.
  EXPECT_EQ(gameB.hides, 1);
  EXPECT_EQ(gameB.shows, 2);
  EXPECT_TRUE(PropsOn(setB));
  EXPECT_TRUE(s.services.pooler->_xfadeCo.IsRunning()) << "the music starts over";
  // Cleared first, so that one success must leave exactly one entry. A handler left over from the
  // first selection would add a second.
  s.trace.clear();
  gameB.Succeed();
  EXPECT_EQ(s.trace, std::vector<std::string>({"success PumpUp"})) << "one handler, not two";
}

TEST(ChallengeActivator, ASetWithoutPropsStillSwitchesMusicAndMiniGame) {
  ChallengeScene s;
  const Challenge& a = s.AddChallenge("Spaghetti", ChallengeType::SpaghettiBreak);
  const Challenge& b = s.AddChallenge("Guitar", ChallengeType::GuitarPlay);
  ChallengeObjects& setA = s.AddSet(ChallengeType::SpaghettiBreak, MusicType::Spaghetti, 1);
  // With no props, PropsOn and PropsOff hold for this set whatever happens, so the test looks at
  // the mini-game and the music instead.
  ChallengeObjects& setB = s.AddSet(ChallengeType::GuitarPlay, MusicType::Guitar, 0);
  s.AddPanel();
  s.BuildPanel(0, {&a, &b});
  s.activator->_default = &a;
  s.Frame();
  s.view->SelectChallenge(&b);
  EXPECT_TRUE(PropsOff(setA));
  EXPECT_TRUE(ChallengeScene::Game(setB).IsActive());
  for (int i = 0; i < 60; ++i) s.Frame();
  EXPECT_TRUE(Cached(*s.services.pooler, MusicType::Guitar));
}

// A challenge whose type has no scene set is refused before anything changes.
TEST(ChallengeActivator, AChallengeWithoutASetIsRefusedAndTheActiveOneStaysWhole) {
  ChallengeScene s;
  const Challenge& a = s.AddChallenge("Spaghetti", ChallengeType::SpaghettiBreak);
  // Only the asset exists: no AddSet call for Dance, and it is not listed in the panel either.
  // SelectChallenge is called with it directly.
  const Challenge& dance = s.AddChallenge("Dance", ChallengeType::Dance);
  ChallengeObjects& setA = s.AddSet(ChallengeType::SpaghettiBreak, MusicType::Spaghetti, 1);
  s.AddPanel();
  s.BuildPanel(0, {&a});
  s.activator->_default = &a;
  s.Frame();
  // Lets the fade of A's music finish, so that a fade running after the refused selection could
  // only have been started by it.
  for (int i = 0; i < 60; ++i) s.Frame();

  engine::LogCapture log;
  s.view->SelectChallenge(&dance);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "(Dance); the active challenge stays"));
  EXPECT_EQ(s.activator->ActiveChallenge(), &setA);
  EXPECT_TRUE(PropsOn(setA));
  EXPECT_TRUE(ChallengeScene::Game(setA).IsActive());
  // A count of zero hides is stricter than the check for an active game, which a hide followed by
  // a show would also pass.
  EXPECT_EQ(ChallengeScene::Game(setA).hides, 0);
  EXPECT_EQ(s.animator->GetAnimationSet(), a.animatorController);
  EXPECT_FALSE(s.services.pooler->_xfadeCo.IsRunning());
  ChallengeScene::Game(setA).Succeed();
  EXPECT_FLOAT_EQ(s.player->Speed(), 1.1f) << "still listening to A";
}

// A scene binding on a success that switches to another challenge, and an activator that goes
// before its mini-game.
TEST(ChallengeActivator, SwitchingFromInsideAnOutcomeAndDyingBeforeTheMiniGameAreSafe) {
  ChallengeScene s;
  const Challenge& a = s.AddChallenge("Spaghetti", ChallengeType::SpaghettiBreak);
  const Challenge& b = s.AddChallenge("Pump", ChallengeType::PumpUp);
  ChallengeObjects& setA = s.AddSet(ChallengeType::SpaghettiBreak, MusicType::Spaghetti);
  ChallengeObjects& setB = s.AddSet(ChallengeType::PumpUp, MusicType::Pump);
  s.AddPanel();
  s.BuildPanel(0, {&a, &b});
  s.activator->_default = &a;
  s.Frame();
  // The listener runs while the activator is still passing on the success, so the switch drops A's
  // handlers in the middle of their own call. That success must count once and the speed must
  // survive the switch, which gives 1.1.
  setA.onSuccess.AddListener([&] { s.view->SelectChallenge(&b); });
  ChallengeScene::Game(setA).Succeed();
  EXPECT_EQ(s.activator->ActiveChallenge(), &setB);
  EXPECT_FLOAT_EQ(s.player->Speed(), 1.1f);

  FakeMiniGame& gameB = ChallengeScene::Game(setB);
  // The mini-game sits on its own object and outlives the activator. If the outcomes below were
  // still heard, a success alone would give 1.2 and a failure would give 1, so 1.1 rules out both.
  engine::Destroy(&s.activator->Owner());
  gameB.Succeed();
  gameB.Fail();
  EXPECT_FLOAT_EQ(s.player->Speed(), 1.1f) << "a destroyed activator hears nothing";
  // One more step runs the scene without its activator, while the panel and the mini-games are
  // still there.
  s.Frame();
}

TEST(PlayerAnimator, TriggersAndSpeedWithoutAnAnimatorDoNothing) {
  engine::Engine e;
  auto& obj = engine::GameObject::Create("Character");
  auto& animator = obj.AddComponent<engine::Animator>();
  auto set = std::make_shared<engine::AnimationSet>();
  set->states = {{"Idle", "", 1}, {"Action", "action", 0.5f}, {"Fail", "fail", 0.5f}};
  auto& player = obj.AddComponent<PlayerAnimator>();
  player._animator = &animator;
  player.ChangeAnimatorController(set);
  // A trigger shows in CurrentState only after a step, so each call in this half is followed by
  // one before its check.
  e.Step(1.0 / 60);
  player.PlayAction();
  e.Step(1.0 / 60);
  EXPECT_EQ(animator.CurrentState(), "Action");
  player.PlayFail();
  e.Step(1.0 / 60);
  EXPECT_EQ(animator.CurrentState(), "Fail");

  // No _animator is assigned here, so these calls must run through with nothing to drive.
  PlayerAnimator& bare = engine::GameObject::Create("Bare").AddComponent<PlayerAnimator>();
  bare.UpSpeed();
  bare.ResetSpeed();
  bare.PlayAction();
  bare.ChangeAnimatorController(set);
  EXPECT_EQ(bare.Speed(), 1.0f);
}
