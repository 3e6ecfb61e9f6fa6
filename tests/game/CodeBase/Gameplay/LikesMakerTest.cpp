/*
 * Checks how rising views earn likes. Rises of the views counter fill a target in the LikesMaker,
 * and a target that is reached starts a burst of icons that fly to the likes display. A landing
 * runs the callback passed in by Build, which adds one to likes, so likes counts landed icons
 * while Flying counts those still in the air. The level factor comes from a subscribers view and
 * the boosters from a giver whose events the tests raise themselves. The last test covers the
 * floating score text of Like_FX alone.
 */
#include "CodeBase/Gameplay/LikesMaker.h"

#include <gtest/gtest.h>

#include "CodeBase/Gameplay/LikePrefabs.h"
#include "CodeBase/Gameplay/Like_FX.h"
#include "ServiceRoot.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

using namespace CodeBase;
using engine::ui::RectTransform;

namespace {

constexpr double kDt = 0.05;  // two frames per icon

// A likes maker over a views counter, with the likes display 400 px above the spawn point (half
// a second of flight), at the level given: levels 0, 1 and 2 have factors 1, 1.5 and 2.
class LikesMakerTest : public ::testing::Test {
 public:
  // The fields of the maker are filled in before Construct, which sets the first target from the
  // level factor. With construct set to false the test makes that call itself and can look at the
  // state before it.
  void Build(int level, bool construct = true) {
    auto& canvasRect = RectTransform::Create("UI");
    canvas = &canvasRect.Owner().AddComponent<engine::ui::Canvas>();
    auto& spawn = RectTransform::Create("Spawn", canvasRect);
    spawn.Place({0.5f, 0.5f}, {10, 10}, {0, -200});
    auto& target = RectTransform::Create("Likes", canvasRect);
    target.Place({0.5f, 0.5f}, {10, 10}, {0, 200});
    progress = &RectTransform::Create("Progress", canvasRect).Owner().AddComponent<engine::ui::Image>();
    progress->type = engine::ui::ImageType::Filled;
    auto& subsObj = engine::GameObject::Create("Subscribers");
    subscribersView = &subsObj.AddComponent<SubscribersView>();
    giver = &engine::GameObject::Create("Boosters").AddComponent<BoosterGiverView>();
    maker = &canvasRect.Owner().AddComponent<LikesMaker>();
    maker->_likeRect = LikeIconPrefab();
    maker->_likeSpawn = &spawn;
    maker->_likeTarget = &target;
    maker->_canvas = canvas;
    maker->_progressImage = progress;
    {
      // The capture lasts for this block only and takes the messages logged while the bare
      // subscribers view is constructed.
      engine::LogCapture quiet;
      subscribersView->Construct(level, subscribers, bar);
    }
    if (construct) maker->Construct(&views, *giver, *subscribersView, [this] { likes.AddCounter(1); });
  }
  int Flying() const {
    int n = 0;
    // Icons hang directly under the canvas object. A destroyed one can still be in the child list,
    // so it is skipped rather than counted as flying.
    for (std::size_t i = 0; i < canvas->Owner().ChildCount(); ++i) {
      const engine::GameObject& c = canvas->Owner().Child(i);
      if (!c.IsDestroyed() && c.Name() == "LikeIcon") ++n;
    }
    return n;
  }
  // Frames until every routine and icon is done (at most five seconds).
  void Settle() {
    // Icons alone are not enough to wait for: between two icons of a burst none may be in the air
    // while the routine still has some to send. 100 frames of 0.05 s give the five seconds, and
    // four more frames follow in any case.
    for (int i = 0; i < 100 && (Flying() > 0 || burstRunning()); ++i) e.Step(kDt);
    e.StepFrames(4, kDt);
  }
  // The baseline is 0 unless a test sets it after Build. If more routines than that run at rest,
  // Settle goes on to its limit, which costs frames but does not change the outcome.
  bool burstRunning() const { return e.RoutineCount() > routinesAtRest; }

  engine::Engine e;
  testsupport::ServiceRoot services;
  Counter views{0}, likes{0}, subscribers{0};
  Bar bar{0, 100};
  engine::ui::Canvas* canvas = nullptr;
  engine::ui::Image* progress = nullptr;
  SubscribersView* subscribersView = nullptr;
  BoosterGiverView* giver = nullptr;
  LikesMaker* maker = nullptr;
  std::size_t routinesAtRest = 0;
};

}  // namespace

// Each target reached exactly by the views, in float: targets and the icons of each burst.
TEST_F(LikesMakerTest, TargetsAndBurstsGrowWithTheLevelFactor) {
  struct Case {
    int level;
    std::vector<int> targets, bursts;
  };
  // The first target is 10 times the factor, and a later one is (int)(factor × (previous + 5)): at
  // 1.5 that gives 15, 30, 52 from 52.5, 85 from 85.5, and 135. Burst n has ceil(factor × n)
  // icons: 1.5, 3, 4.5 and 6 become 2, 3, 5 and 6.
  const std::vector<Case> cases{
      {0, {10, 15, 20, 25, 30}, {1, 2, 3, 4}},
      {1, {15, 30, 52, 85, 135}, {2, 3, 5, 6}},
      {2, {20, 50, 110, 230, 470}, {2, 4, 6, 8}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    Build(c.level);
    routinesAtRest = e.RoutineCount();
    std::vector<int> targets{maker->CounterTarget()}, bursts;
    for (std::size_t i = 0; i < c.bursts.size(); ++i) {
      const int before = likes.CounterValue();
      // The rise equals the target, so nothing is left over and CurrentValue goes back to 0. The
      // views keep their total from level to level, so it is the rise that counts and not the
      // value.
      views.AddCounter(maker->CounterTarget());
      Settle();
      bursts.push_back(likes.CounterValue() - before);
      targets.push_back(maker->CounterTarget());
      EXPECT_EQ(maker->CurrentValue(), 0);
    }
    EXPECT_EQ(targets, c.targets);
    EXPECT_EQ(bursts, c.bursts);
    engine::Destroy(&maker->Owner());
    engine::Destroy(&canvas->Owner());
  }
}

TEST_F(LikesMakerTest, ARiseOfTwelveSendsOneIconAtOnce) {
  Build(0);
  views.AddCounter(12);
  EXPECT_EQ(Flying(), 1) << "the first icon leaves with the views change";
  EXPECT_EQ(maker->CounterTarget(), 15);
  EXPECT_FLOAT_EQ(progress->FillAmount(), 0) << "the fill waits for the burst";
  e.StepFrames(2, kDt);  // the 0.1 s wait
  // LikesCount is the size of the next burst before the level factor. The burst of 1 is over, so
  // it stands at 2.
  EXPECT_EQ(maker->LikesCount(), 2);
  // 12 views less the 10 of the first target leave 2 towards the next target of 15.
  EXPECT_FLOAT_EQ(progress->FillAmount(), 2.0f / 15);
  e.StepFrames(12, kDt);
  EXPECT_EQ(likes.CounterValue(), 1);
  EXPECT_EQ(Flying(), 0);
}

TEST_F(LikesMakerTest, ARiseOfTwentyFiveFillsTwoTargetsInOneRoutine) {
  Build(0);
  std::vector<int> spawnFrames;
  int frame = 0, flying = 0, spawned = 0;
  views.AddCounter(25);
  for (; frame < 40; ++frame) {
    const int now = Flying();
    // Landed icons are gone from the canvas but are counted in likes, so the sum is the number of
    // icons sent so far. It grows only when a new one leaves, and frame is then the number of
    // steps already made.
    if (now + likes.CounterValue() > spawned) {
      spawned = now + likes.CounterValue();
      spawnFrames.push_back(frame);
    }
    flying = now;
    e.Step(kDt);
  }
  EXPECT_EQ(flying, 0);
  EXPECT_EQ(spawnFrames, (std::vector<int>{0, 2, 4})) << "three icons, 0.1 s apart";
  EXPECT_EQ(likes.CounterValue(), 3);
  // 25 is 10 + 15, so both targets are used up exactly: bursts of 1 and 2 icons make three likes,
  // and the next target is 15 + 5 = 20.
  EXPECT_EQ(maker->CounterTarget(), 20);
  EXPECT_EQ(maker->CurrentValue(), 0);
}

TEST_F(LikesMakerTest, MissesTakeProgressUnlessTheGasMaskRuns) {
  struct Case {
    const char* name;
    bool gasMask;
    std::function<void(Counter&)> miss;
    int after;
  };
  // A miss reaches the maker as a views change without a rise: adding 0 still announces the value.
  // A reset to 0 is treated the same way, and the gas mask keeps the 3 views of progress in both.
  const std::vector<Case> cases{
      {"miss", false, [](Counter& v) { v.AddCounter(0); }, 0},
      {"miss with the gas mask", true, [](Counter& v) { v.AddCounter(0); }, 3},
      {"views reset at the end of a challenge", false, [](Counter& v) { v.Reset(); }, 0},
      {"views reset with the gas mask", true, [](Counter& v) { v.Reset(); }, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The views go back to 0 before Build, so the new maker does not see this change as a miss.
    views.SetValue(0);
    Build(0);
    views.AddCounter(3);
    e.Step(kDt);
    ASSERT_EQ(maker->CurrentValue(), 3);
    if (c.gasMask) giver->onContiniousActivate.Raise(BoosterType::GasMask);
    c.miss(views);
    EXPECT_EQ(maker->CurrentValue(), c.after);
    EXPECT_FLOAT_EQ(progress->FillAmount(), static_cast<float>(c.after) / 10);
    // In the rows with the mask this second miss takes the 3 away; in the others the progress is 0
    // already.
    giver->onContiniousTimeout.Raise(BoosterType::GasMask);
    views.AddCounter(0);
    EXPECT_EQ(maker->CurrentValue(), 0) << "the mask is off again";
  }
}

TEST_F(LikesMakerTest, LikesBoosterChangesARunningBurst) {
  Build(0);
  views.AddCounter(10);  // burst 1 done at once
  Settle();
  views.AddCounter(15);  // a burst of 2 begins: one icon now
  EXPECT_EQ(Flying(), 1);
  // The burst reads its size while it runs, so doubling it after the first icon has left still
  // gives 2 × 2 = 4 icons in all.
  giver->onContiniousActivate.Raise(BoosterType::X2_Likes);  // the bound becomes 4
  Settle();
  EXPECT_EQ(likes.CounterValue(), 1 + 4);
  giver->onContiniousTimeout.Raise(BoosterType::X2_Likes);
  views.AddCounter(20);  // a burst of 3 again
  Settle();
  EXPECT_EQ(likes.CounterValue(), 1 + 4 + 3);
}

TEST_F(LikesMakerTest, ResetEndsRunningBurstsButIconsInTheAirLand) {
  Build(1);  // factor 1.5: first target 15, first burst 2
  views.AddCounter(15);
  Settle();
  views.AddCounter(30);  // a burst of (int)ceil(1.5 × 2) = 3 icons
  e.StepFrames(2, kDt);  // two have left
  EXPECT_EQ(Flying(), 2);
  // The reset ends the routine before its third icon and puts target and burst size back to the
  // start: (int)(1.5 × 10) = 15 and 1.
  maker->ResetCounters();
  EXPECT_EQ(maker->CounterTarget(), 15);
  EXPECT_EQ(maker->LikesCount(), 1);
  e.StepFrames(30, kDt);
  EXPECT_EQ(likes.CounterValue(), 2 + 2) << "the two in the air landed; the third never left";
  views.AddCounter(15);
  Settle();
  EXPECT_EQ(likes.CounterValue(), 4 + 2) << "the next challenge's first burst has its own size";
}

TEST_F(LikesMakerTest, FirstResetWaitsForTheLevelFactor) {
  Build(1, false);
  EXPECT_EQ(maker->CounterTarget(), 0);
  maker->Construct(&views, *giver, *subscribersView, {});
  EXPECT_EQ(maker->CounterTarget(), 15) << "not 1";
  views.AddCounter(4);
  e.Step(kDt);
  // The callback is empty here because the test looks only at the progress. A second subscription
  // to the views would count the next 2 twice and give 8 instead of 6.
  maker->Construct(&views, *giver, *subscribersView, {});
  EXPECT_EQ(maker->CurrentValue(), 4) << "a later Construct keeps the progress";
  views.AddCounter(2);
  e.Step(kDt);
  EXPECT_EQ(maker->CurrentValue(), 6) << "and watches the views once";
}

TEST_F(LikesMakerTest, LevelUpsChangeTheNextTarget) {
  Build(0);
  views.AddCounter(10);  // target 10 reached: next target 15 at factor 1
  Settle();
  subscribersView->AddSubscribers(100);  // level 1: factor 1.5
  EXPECT_FLOAT_EQ(maker->LevelFactor(), 1.5f);
  // The target of 15 was set before the level-up and is not scaled afterwards, so 15 views still
  // reach it. Only the target after it uses the new factor.
  views.AddCounter(15);
  Settle();
  EXPECT_EQ(maker->CounterTarget(), 30) << "(int)(1.5 × (15 + 5))";
}

TEST_F(LikesMakerTest, ArrivalsPlayTheirSoundAndOutliveTheMaker) {
  Build(0);
  int released = 0;
  auto sub = maker->onLikeRelease.Subscribe([&] { ++released; });
  services.Sounds();
  views.AddCounter(10);
  Settle();
  EXPECT_EQ(released, 1);
  EXPECT_EQ(likes.CounterValue(), 1);
  EXPECT_EQ(services.Sounds()[SoundType::LikeAdd], 1);
  views.AddCounter(15);
  // The burst of 2 has one icon in the air at this point. The maker sits on the canvas object, so
  // the canvas goes with it.
  engine::Destroy(&maker->Owner());
  e.StepFrames(30, kDt);
  EXPECT_EQ(likes.CounterValue(), 1) << "a destroyed maker adds no more";
  views.AddCounter(100);  // nothing listens any more
}

TEST(Like_FX, SpawnShowsTheShortScoreWhereAskedAndFloatsAway) {
  engine::Engine e;
  auto& canvasRect = RectTransform::Create("UI");
  canvasRect.Owner().AddComponent<engine::ui::Canvas>();
  Like_FX::Spawn(LikeFxPrefab(), &canvasRect.Owner(), {300, 520, 0}, 1500);
  ASSERT_EQ(canvasRect.Owner().ChildCount(), 1u);
  engine::GameObject& fx = canvasRect.Owner().Child(0);
  EXPECT_FLOAT_EQ(fx.Position().x, 300);
  EXPECT_FLOAT_EQ(fx.Position().y, 520);
  EXPECT_EQ(fx.GetComponent<Like_FX>()->_scoreText->text, "1.5K");
  // The Ref turns false once the object is destroyed, where a plain pointer would dangle. The
  // effect is still there after 0.5 s and gone by 1.5 s.
  engine::Ref<engine::GameObject> ref(&fx);
  e.StepFrames(10, 0.05);
  ASSERT_TRUE(ref);
  EXPECT_GT(ref->Position().y, 520) << "it rises";
  e.StepFrames(20, 0.05);
  EXPECT_FALSE(ref) << "gone once it has floated";
}
