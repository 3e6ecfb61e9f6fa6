/*
 * Checks the subscribers display, which moves a counter and a bar that it does not own.
 * AddSubscribers changes the counter first and then the bar; when the bar fills, the view goes up
 * a level if there is one, gives the bar its next size and raises onBarFill. A timed addition goes
 * the same way in portions, one per frame, and what is left of it is added at once when it is cut
 * short. The last tests cover the pop-up that follows the level-ups and the button with its badge.
 */
#include "CodeBase/Counters/SubscribersView.h"

#include <gtest/gtest.h>

#include "CodeBase/Counters/LevelUpButton.h"
#include "CodeBase/Counters/LevelUpView.h"
#include "ServiceRoot.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"

using namespace CodeBase;
using engine::ui::RectTransform;

namespace {

using Levels = std::vector<GlobalConfigs::Level>;

// A subscribers display with its number and bar, over a counter and bar that the test owns.
class SubscribersViewTest : public ::testing::Test {
 public:
  // Builds a view and a fresh model for it, and can run several times in a test. It does not reset
  // fills or counterEvents, so the looping tests that check them clear them first.
  void Build(int level, int total, int barCurrent, int barMax) {
    counter = std::make_unique<Counter>(total);
    bar = std::make_unique<Bar>(barCurrent, barMax);
    auto& rect = RectTransform::Create("Subscribers");
    auto& counterView = RectTransform::Create("Value", rect).Owner().AddComponent<CounterView>();
    counterView._counterType = PriceType::Subscribers;
    counterView._counterText = &counterView.Owner().AddComponent<engine::ui::Text>();
    slider = &RectTransform::Create("Bar", rect).Owner().AddComponent<engine::ui::Slider>();
    auto& barView = slider->Owner().AddComponent<BarView>();
    barView._barSlider = slider;
    view = &rect.Owner().AddComponent<SubscribersView>();
    view->_counterView = &counterView;
    view->_barView = &barView;
    engine::LogCapture quiet;  // the view has no icon
    view->Construct(level, *counter, *bar);
    Bag().Add(view->onBarFill.Subscribe([this](int l) { fills.push_back(l); }));
    Bag().Add(counter->onValueChanged.Subscribe([this](int) { ++counterEvents; }));
  }
  engine::SubscriptionBag& Bag() { return bag; }
  std::string Number() const { return view->_counterView->_counterText->text; }
  std::pair<int, int> BarNow() const { return {bar->Current(), bar->Max()}; }

  engine::Engine e;
  testsupport::ServiceRoot services;
  std::unique_ptr<Counter> counter;
  std::unique_ptr<Bar> bar;
  engine::ui::Slider* slider = nullptr;
  SubscribersView* view = nullptr;
  std::vector<int> fills;
  int counterEvents = 0;
  // Declared last, so the handlers are dropped before the counter, bar and list they use; the
  // engine, declared first, goes last.
  engine::SubscriptionBag bag;
};

}  // namespace

TEST_F(SubscribersViewTest, ConstructDrawsTheNumberAndTheBar) {
  Build(1, 250, 250, 300);
  EXPECT_EQ(Number(), "250");
  EXPECT_FLOAT_EQ(slider->MaxValue(), 300);
  EXPECT_FLOAT_EQ(slider->Value(), 250);
  EXPECT_EQ(view->Level(), 1);
  EXPECT_EQ(view->SubscribersCount(), 250);
}

// Thresholds 100, 300, 600 unless a case says otherwise; the bar at load holds the total
// against the full threshold of the saved level.
TEST_F(SubscribersViewTest, InstantAdditionWrapsOncePerFullBar) {
  struct Case {
    const char* name;
    Levels levels;
    int level, total, barCurrent, barMax, add;
    std::vector<int> fills;
    std::pair<int, int> barAfter;
    int levelAfter;
  };
  // The bar's next size is the distance between two thresholds. In the first case 350 on 0/100
  // fills once and leaves 250; level 1 needs 300 - 100 = 200, so the bar fills again and leaves 50
  // of 600 - 300 = 300.
  const Levels standard{{100, 1}, {300, 1.5f}, {600, 2}};
  const std::vector<Case> cases{
      {"two wraps in one call", standard, 0, 0, 0, 100, 350, {1, 2}, {50, 300}, 2},
      {"last level repeats itself", standard, 2, 650, 50, 300, 600, {2}, {350, 600}, 2},
      {"loaded bar measured from zero", standard, 1, 250, 250, 300, 50, {2}, {0, 300}, 2},
      {"over-full loaded bar wraps at the next addition", standard, 2, 1300, 1300, 600, 1, {2, 2}, {101, 600}, 2},
      {"equal thresholds take the full one", {{100, 1}, {300, 1}, {300, 1}}, 1, 100, 0, 200, 200, {2}, {0, 300}, 2},
      {"no fill below the bar", standard, 0, 10, 10, 100, 89, {}, {99, 100}, 0},
  };
  // Where that distance is 0, between equal thresholds or at the last level, the full threshold is
  // the size. At the last level 50 + 600 = 650 loses 300 and leaves 350 of 600, and level 2 is
  // reported again. The bar loaded at 1300/600 goes 1301, 701, 101.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    services.configs.levels = c.levels;
    fills.clear();
    counterEvents = 0;
    Build(c.level, c.total, c.barCurrent, c.barMax);
    view->AddSubscribers(c.add);
    EXPECT_EQ(fills, c.fills);
    EXPECT_EQ(BarNow(), c.barAfter);
    EXPECT_EQ(view->Level(), c.levelAfter);
    EXPECT_EQ(counter->CounterValue(), c.total + c.add);
    // However often the bar wraps, the counter takes the whole amount in a single change.
    EXPECT_EQ(counterEvents, 1);
    EXPECT_FLOAT_EQ(slider->Value(), static_cast<float>(c.barAfter.first));
    EXPECT_FLOAT_EQ(slider->MaxValue(), static_cast<float>(c.barAfter.second));
  }
}

TEST_F(SubscribersViewTest, ConstructedTwiceLevelsUpOncePerFullBar) {
  Build(0, 0, 0, 100);
  // If the first Construct's handlers stayed on beside the new ones, the one fill below would
  // raise the level twice.
  view->Construct(0, *counter, *bar);
  view->AddSubscribers(100);
  EXPECT_EQ(fills, std::vector<int>{1});
  EXPECT_EQ(view->Level(), 1);
}

TEST_F(SubscribersViewTest, CounterMovesBeforeTheBar) {
  Build(0, 90, 90, 100);
  std::vector<int> seenAtFill;
  // A handler of onBarFill can rely on the new total: 90 + 20 = 110 is already in the counter when
  // the bar fills.
  Bag().Add(view->onBarFill.Subscribe([this, &seenAtFill](int) { seenAtFill.push_back(counter->CounterValue()); }));
  view->AddSubscribers(20);
  EXPECT_EQ(seenAtFill, std::vector<int>{110});
}

TEST_F(SubscribersViewTest, NothingOrLessAddsNothing) {
  Build(0, 5, 5, 100);
  int barEvents = 0;
  Bag().Add(bar->onBar.Subscribe([&](int, int) { ++barEvents; }));
  for (int amount : {0, -3}) {
    view->AddSubscribers(amount);
    view->AddSubscribers(amount, 1.0f);
    e.StepFrames(3, 0.25);
  }
  EXPECT_EQ(counterEvents, 0);
  EXPECT_EQ(barEvents, 0);
  EXPECT_EQ(counter->CounterValue(), 5);
}

// Per frame, what a timed addition of 10 over 1 s adds: the first entry is the call itself.
TEST_F(SubscribersViewTest, TimedAdditionAddsExactlyTheAmountInGameTime) {
  struct Case {
    const char* name;
    double dt;
    std::vector<double> scales;  // time scale of each frame after the call
    std::vector<int> added;
  };
  // A frame adds the whole part of the running total, less what was added before: 2.5, 5, 7.5 and
  // 10 count as 2, 5, 7 and 10, which gives 2, 3, 2, 3 and loses nothing to rounding. With 0.3 s
  // frames the fourth would reach 12 and is held at 10, so it adds 1.
  const std::vector<Case> cases{
      {"quarter-second frames", 0.25, {1, 1, 1, 1, 1}, {2, 3, 2, 3, 0, 0}},
      {"frames that overshoot the end stop at the amount", 0.3, {1, 1, 1, 1, 1}, {3, 3, 3, 1, 0, 0}},
      {"stopped time adds nothing until it runs again", 0.25, {0, 0, 1, 1, 1, 1, 1}, {2, 0, 0, 3, 2, 3, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Build(0, 0, 0, 100);
    e.SetTimeScale(1);
    e.Step(c.dt);  // the call reads this frame's game delta
    std::vector<int> added;
    int last = 0;
    view->AddSubscribers(10, 1.0f);
    added.push_back(counter->CounterValue() - last);
    last = counter->CounterValue();
    for (double scale : c.scales) {
      // A frame at scale 0 has no game time, so the addition waits, unlike the counter's own
      // animated addition, which runs on real time.
      e.SetTimeScale(scale);
      e.Step(c.dt);
      added.push_back(counter->CounterValue() - last);
      last = counter->CounterValue();
    }
    EXPECT_EQ(added, c.added);
    EXPECT_EQ(bar->Current(), 10);
    EXPECT_FALSE(view->IsAdding());
  }
  e.SetTimeScale(1);
}

TEST_F(SubscribersViewTest, TimedAdditionLevelsUpOnTheWay) {
  Build(0, 0, 0, 100);
  e.Step(0.25);
  view->AddSubscribers(350, 1.0f);
  // The portions are 87, 88, 87 and 88. The second brings the bar to 175, which wraps to 75/200,
  // and the fourth to 250, which wraps to 50/300, just as 350 in one call does.
  e.StepFrames(5, 0.25);
  EXPECT_EQ(fills, (std::vector<int>{1, 2}));
  EXPECT_EQ(BarNow(), (std::pair{50, 300}));
}

TEST_F(SubscribersViewTest, ZeroDurationOrAHiddenViewAddsAtOnce) {
  Build(0, 0, 0, 100);
  view->AddSubscribers(120, 0.0f);
  EXPECT_EQ(counter->CounterValue(), 120);
  EXPECT_EQ(fills, std::vector<int>{1});
  EXPECT_FALSE(view->IsAdding());
  // A hidden view cannot spread the addition over frames, so the duration is dropped and the 30
  // arrive within the call, without a log line.
  view->Owner().SetActive(false);
  engine::LogCapture log;
  view->AddSubscribers(30, 1.5f);
  EXPECT_EQ(counter->CounterValue(), 150) << "no routine runs on a hidden view";
  EXPECT_FALSE(view->IsAdding());
  EXPECT_TRUE(log.Lines().empty());
}

// A timed addition cut short pays what it had not added yet, at once, through counter and bar.
TEST_F(SubscribersViewTest, ClaimedSubscribersAreNeverLost) {
  struct Case {
    const char* name;
    // Takes the fixture by reference, which is why its members are public: a test class derived
    // from it could not reach protected ones through a reference to the base.
    std::function<void(SubscribersViewTest&)> interrupt;
    int atOnce;  // the counter right after the interruption
    int atEnd;
  };
  const std::vector<Case> cases{
      // The newer addition's first step adds its own 10 inside the call.
      {"superseded", [](SubscribersViewTest& t) { t.view->AddSubscribers(40, 1.0f); }, 130, 160},
      {"switched off", [](SubscribersViewTest& t) { t.view->Owner().SetActive(false); }, 120, 120},
      {"disabled", [](SubscribersViewTest& t) { t.view->SetEnabled(false); }, 120, 120},
      {"destroyed", [](SubscribersViewTest& t) { engine::Destroy(&t.view->Owner()); }, 120, 120},
      {"saved", [](SubscribersViewTest& t) { t.services.Saves().Save(); }, 120, 120},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fills.clear();
    Build(0, 0, 0, 100);
    e.Step(0.25);
    // The call itself adds a quarter, 30, and leaves 90 open. Paying those at once takes the bar
    // from 30 past 100, hence the one level-up.
    view->AddSubscribers(120, 1.0f);
    EXPECT_EQ(counter->CounterValue(), 30);
    c.interrupt(*this);
    EXPECT_EQ(counter->CounterValue(), c.atOnce) << "the rest of 90 at once";
    EXPECT_EQ(fills, std::vector<int>{1}) << "with its level-up";
    // 1.5 s is longer than either addition lasts, so a portion paid twice would show in the total.
    e.StepFrames(6, 0.25);
    EXPECT_EQ(counter->CounterValue(), c.atEnd) << "nothing twice";
  }
}

TEST_F(SubscribersViewTest, DestroyedViewLeavesTheModelWorking) {
  Build(0, 0, 0, 100);
  engine::Destroy(&view->Owner());
  e.Step(0.25);
  counter->AddCounter(5);
  // 150 wraps once at 100 and leaves 50; with the view's handler still attached the maximum would
  // now be 200.
  bar->AddValue(150);
  EXPECT_EQ(counter->CounterValue(), 5);
  EXPECT_EQ(BarNow(), (std::pair{50, 100})) << "nobody resizes the bar any more";
}

TEST_F(SubscribersViewTest, LevelUpPopUpShowsEachLevelAndHidesOneDurationAfterTheFirst) {
  Build(0, 0, 0, 100);
  auto& popUp = RectTransform::Create("LevelUp");
  auto& levelText = RectTransform::Create("Level", popUp).Owner().AddComponent<engine::ui::Text>();
  popUp.Owner().SetActive(false);
  auto& levelUp = engine::GameObject::Create("LevelUpView").AddComponent<LevelUpView>();
  levelUp._levelUp = &popUp.Owner();
  levelUp._levelText = &levelText;
  levelUp.Construct(*view);
  // The text shows the level plus one, so level 0 reads 1.
  EXPECT_EQ(levelText.text, "1");
  // Discards the sounds counted so far: a call returns those since the previous one, so a row
  // expects just its own.
  services.Sounds();

  struct Row {
    double at;
    int add;
    bool shown;
    const char* text;
    int sounds;
  };
  // Quarter-second frames; level-ups at 0.25 s and 1.25 s; "HideLevelUp" due at 2.25 s and 3.25 s.
  const std::vector<Row> rows{{0.25, 100, true, "2", 1}, {1.0, 0, true, "2", 0},  {1.25, 200, true, "3", 1},
                              {2.0, 0, true, "3", 0},    {2.25, 0, false, "3", 0}, {3.0, 0, false, "3", 0},
                              {3.25, 0, false, "3", 0},  {3.5, 600, true, "3", 1}, {5.25, 0, true, "3", 0},
                              {5.5, 0, false, "3", 0}};
  // A later level-up does not put off the hide of an earlier one, so the pop-up shown again at
  // 1.25 s goes at 2.25 s, and the hide at 3.25 s finds it hidden. At 3.5 s the bar is at 0/300:
  // 600 fills it once, and the remaining 300 stay below the next size, 600.
  double now = 0;
  for (const Row& r : rows) {
    SCOPED_TRACE(r.at);
    for (; now < r.at; now += 0.25) e.Step(0.25);
    if (r.add) view->AddSubscribers(r.add);
    EXPECT_EQ(popUp.Owner().ActiveSelf(), r.shown);
    EXPECT_EQ(levelText.text, r.text);
    EXPECT_EQ(services.Sounds()[SoundType::LevelUp], r.sounds);
  }
}

TEST_F(SubscribersViewTest, LevelUpButtonBadgeLightsAndAClickHidesIt) {
  auto& rect = RectTransform::Create("LevelUpButton");
  auto& button = rect.Owner().AddComponent<engine::ui::Button>();
  auto& badge = RectTransform::Create("New", rect).Owner().AddComponent<engine::ui::Image>();
  badge.Owner().SetActive(false);
  auto& levelUpButton = rect.Owner().AddComponent<LevelUpButton>();
  levelUpButton._button = &button;
  levelUpButton._newImage = &badge;
  e.Step(0.1);  // its first frame binds the click
  levelUpButton.ShowNewImage();
  EXPECT_TRUE(badge.Owner().ActiveSelf());
  // Invoke reaches the handler because the component has had its first frame; the badge would stay
  // lit without that step.
  button.onClick.Invoke();
  EXPECT_FALSE(badge.Owner().ActiveSelf());
  button.onClick.Invoke();  // hiding twice is harmless
  EXPECT_FALSE(badge.Owner().ActiveSelf());
}
