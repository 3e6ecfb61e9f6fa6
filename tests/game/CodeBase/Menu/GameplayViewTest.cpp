#include "CodeBase/Menu/GameplayView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CodeBase/Gameplay/LikePrefabs.h"
#include "ServiceRoot.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"

using namespace CodeBase;
using engine::ui::RectTransform;

namespace {

// A mini-game that only records what reaches it.
class ProbeSlider : public BaseScoringSlider {
 public:
  void HandleInput(const engine::ui::PointerEventData& /*eventData*/) override { trace->push_back(Owner().Name()); }
  void ResetRuntime() override {
    trace->push_back("reset " + Owner().Name());
    BaseScoringSlider::ResetRuntime();
  }
  std::vector<std::string>* trace = nullptr;

 protected:
  void Move() override {}
};

// A hidden play panel with two probe mini-games, a tap area, a likes maker and the two displays,
// constructed with the gameplay counters.
class GameplayViewTest : public ::testing::Test {
 public:
  GameplayViewTest() {
    for (int t = 0; t < 5; ++t) services.configs.prices.push_back({static_cast<PriceType>(t), "icon"});
    auto& ui = RectTransform::Create("UI");
    ui.Owner().AddComponent<engine::ui::Canvas>();
    subscribersView = &engine::GameObject::Create("Subscribers").AddComponent<SubscribersView>();
    boosters = &engine::GameObject::Create("Boosters").AddComponent<BoosterGiverView>();

    auto& panelRect = RectTransform::Create("Play", ui);
    panelRect.Owner().SetActive(false);
    panel = &panelRect.Owner().AddComponent<GameplayView>();
    auto& area = RectTransform::Create("Area", panelRect);
    group = &area.Owner().AddComponent<engine::ui::CanvasGroup>();
    panel->_activeGroup = group;
    panel->_tapButton = &RectTransform::Create("Tap", area).Owner().AddComponent<UI_Pointer>();
    panel->_likesMaker = &RectTransform::Create("Likes", area).Owner().AddComponent<LikesMaker>();
    panel->_scoreParent = &RectTransform::Create("Scores", area).Owner();
    panel->_likeFX = LikeFxPrefab();
    for (const char* name : {"Views", "LikesCount"}) {
      auto& rect = RectTransform::Create(name, area);
      auto& view = rect.Owner().AddComponent<CounterView>();
      view._counterText = &RectTransform::Create("Value", rect).Owner().AddComponent<engine::ui::Text>();
      view._counterImage = &RectTransform::Create("Icon", rect).Owner().AddComponent<engine::ui::Image>();
      (panel->_viewsCounter ? panel->_likesCounter : panel->_viewsCounter) = &view;
    }
    panel->_hideButton = &RectTransform::Create("Close", panelRect).Owner().AddComponent<engine::ui::Button>();
    for (const char* name : {"First", "Second"}) {
      auto& slider = RectTransform::Create(name, area).Owner().AddComponent<ProbeSlider>();
      slider.trace = &trace;
      panel->_sliders.push_back(&slider);
    }
    {
      engine::LogCapture quiet;  // the bare subscribers view and likes maker have no displays
      subscribersView->Construct(0, subscribers, bar);
      panel->Construct(views, likes, *boosters, *subscribersView);
    }
    starts = panel->onStart.Subscribe([this] {
      ++started;
      startedAt = e.Frame().gameNow;
    });
    stops = panel->onStop.Subscribe([this] { ++stopped; });
    hides = panel->onHide.Subscribe([this] { ++hidden; });
    trace.clear();
  }

  std::string Shown(const engine::Ref<CounterView>& view) const { return view->_counterText->text; }

  engine::Engine e;
  testsupport::ServiceRoot services;
  Counter views{0}, likes{0}, subscribers{0};
  Bar bar{0, 1000};
  SubscribersView* subscribersView = nullptr;
  BoosterGiverView* boosters = nullptr;
  GameplayView* panel = nullptr;
  engine::ui::CanvasGroup* group = nullptr;
  std::vector<std::string> trace;
  engine::Subscription starts, stops, hides;
  int started = 0, stopped = 0, hidden = 0;
  double startedAt = 0;
};

}  // namespace

// Every tap reaches every mini-game in list order; the counters' changes redraw the displays, a
// miss's zero too; every like that lands adds one like.
TEST_F(GameplayViewTest, TapsReachEveryMiniGameAndCountersRedraw) {
  engine::ui::PointerEventData tap;
  panel->_tapButton->onPointerUp.Raise(tap);
  panel->_tapButton->onPointerUp.Raise(tap);
  EXPECT_EQ(trace, (std::vector<std::string>{"First", "Second", "First", "Second"}));
  EXPECT_EQ(panel->GetSliderByIndex(1), panel->_sliders[1].Get());
  EXPECT_EQ(panel->GetSliderByIndex(2), nullptr);

  EXPECT_EQ(Shown(panel->_viewsCounter), "0");
  EXPECT_EQ(Shown(panel->_likesCounter), "0");
  views.AddCounter(1500);
  EXPECT_EQ(Shown(panel->_viewsCounter), "1.5K");
  panel->_viewsCounter->_counterText->text = "stale";
  views.AddCounter(0);
  EXPECT_EQ(Shown(panel->_viewsCounter), "1.5K") << "a miss redraws the same number";

  panel->_likesMaker->onLikeRelease.Raise();
  panel->_likesMaker->onLikeRelease.Raise();
  EXPECT_EQ(likes.CounterValue(), 2);
  EXPECT_EQ(Shown(panel->_likesCounter), "2");
}

// The play area stays off for 1 s of game time, then fades in over 34 steps of 0.03 s: onStart
// comes no sooner than 2.02 s after Show, once.
TEST_F(GameplayViewTest, FadeInThenStart) {
  struct Case {
    double dt;
    double latest;  // the last moment onStart may come
  };
  for (const Case& c : {Case{0.001, 2.02 + 35 * 0.001}, Case{1.0 / 60, 1 + 34 * 2.0 / 60 + 1.0 / 60}}) {
    SCOPED_TRACE(c.dt);
    started = 0;
    const double shownAt = e.Frame().gameNow;
    panel->Show();
    EXPECT_FALSE(group->Owner().ActiveSelf());
    EXPECT_EQ(group->Alpha(), 0);
    while (e.Frame().gameNow - shownAt + c.dt < 1 - 1e-9) e.Step(c.dt);
    EXPECT_FALSE(group->Owner().ActiveSelf());
    while (e.Frame().gameNow - shownAt < 1.02) e.Step(c.dt);
    EXPECT_TRUE(group->Owner().ActiveSelf());
    EXPECT_GT(group->Alpha(), 0);
    EXPECT_LT(group->Alpha(), 0.1f);
    while (started == 0 && e.Frame().gameNow - shownAt < 3) e.Step(c.dt);
    ASSERT_EQ(started, 1);
    EXPECT_GE(startedAt - shownAt, 2.02 - 1e-9);
    EXPECT_LE(startedAt - shownAt, c.latest);
    EXPECT_EQ(group->Alpha(), 1);
    e.StepFrames(200, 1.0 / 60);
    EXPECT_EQ(started, 1);
    panel->Hide();
  }
}

// Abandoned during the wait or the fade: the panel hides, the fade ends and onStart never comes;
// showing the panel again starts a whole new fade.
TEST_F(GameplayViewTest, HidingEndsTheFadeForGood) {
  for (double abandonAt : {0.5, 1.5}) {
    SCOPED_TRACE(abandonAt);
    started = stopped = hidden = 0;
    panel->Show();
    e.StepFrames(static_cast<int>(abandonAt * 60), 1.0 / 60);
    panel->_hideButton->onClick.Invoke();
    EXPECT_EQ(stopped, 1) << "the close button asks the controller";
    stopped = 0;
    panel->Hide();
    EXPECT_EQ(hidden, 1);
    hidden = 0;
    panel->Show();
    panel->Hide();
    e.StepFrames(300, 1.0 / 60);
    EXPECT_EQ(started, 0);
  }
  hidden = 0;
  panel->Show();
  e.StepFrames(130, 1.0 / 60);
  EXPECT_EQ(started, 1);
}

// At time scale 0 the wait and the fade stand still.
TEST_F(GameplayViewTest, FadeStandsStillAtTimeScaleZero) {
  panel->Show();
  e.StepFrames(90, 1.0 / 60);
  const float alpha = group->Alpha();
  e.SetTimeScale(0);
  e.StepFrames(600, 1.0 / 60);
  EXPECT_EQ(group->Alpha(), alpha);
  EXPECT_EQ(started, 0);
  e.SetTimeScale(1);
  e.StepFrames(90, 1.0 / 60);
  EXPECT_EQ(started, 1);
}

// The likes maker starts over, then each mini-game in list order; the counters keep their values.
TEST_F(GameplayViewTest, ResetViewResetsTheMiniGamesNotTheCounters) {
  {
    engine::LogCapture quiet;  // the hidden likes maker cannot run its burst
    views.SetValue(40);
    likes.SetValue(3);
  }
  panel->ResetView();
  EXPECT_EQ(trace, (std::vector<std::string>{"reset First", "reset Second"}));
  EXPECT_EQ(panel->_likesMaker->CurrentValue(), 0);
  EXPECT_EQ(views.CounterValue(), 40);
  EXPECT_EQ(likes.CounterValue(), 3);
}
