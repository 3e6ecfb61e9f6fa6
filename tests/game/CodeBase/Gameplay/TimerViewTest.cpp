#include "CodeBase/Gameplay/TimerView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ServiceRoot.h"
#include "engine/ui/RectTransform.h"

using namespace CodeBase;
using engine::ui::RectTransform;

namespace {

// A shown timer panel with its text and clock, constructed from the root's challenge time.
class TimerViewTest : public ::testing::Test {
 public:
  void Build(int challengeTime) {
    services.configs.chellengeTime = challengeTime;
    auto& panel = RectTransform::Create("Timer");
    timer = &panel.Owner().AddComponent<TimerView>();
    text = &RectTransform::Create("Text", panel).Owner().AddComponent<engine::ui::Text>();
    clock = &RectTransform::Create("Clock", panel).Owner().AddComponent<engine::ui::Image>();
    timer->_timerText = text;
    timer->_clockFill = clock;
    timer->Construct();
    ends = timer->onTime.Subscribe([this] {
      ++timeUps;
      hiddenAtTimeUp = !timer->Owner().ActiveSelf();
    });
  }
  void Seconds(int n) { e.StepFrames(4 * n, 0.25); }  // whole seconds in quarter-second frames

  engine::Engine e;
  testsupport::ServiceRoot services;
  TimerView* timer = nullptr;
  engine::ui::Text* text = nullptr;
  engine::ui::Image* clock = nullptr;
  engine::Subscription ends;
  int timeUps = 0;
  bool hiddenAtTimeUp = false;
};

void ExpectColor(engine::Color got, engine::Color want) {
  EXPECT_NEAR(got.r, want.r, 1e-6f);
  EXPECT_NEAR(got.g, want.g, 1e-6f);
  EXPECT_NEAR(got.b, want.b, 1e-6f);
  EXPECT_NEAR(got.a, want.a, 1e-6f);
}

}  // namespace

// The text after each whole second, from the start to the end: the share is a float division,
// truncated after scaling by 100.
TEST_F(TimerViewTest, PercentagesSecondBySecond) {
  struct Case {
    int time;
    std::vector<int> shown;  // at 0 s, 1 s, ... time s
  };
  const std::vector<Case> cases{
      {10, {100, 90, 80, 70, 60, 50, 40, 30, 20, 10, 0}},
      {30, {100, 96, 93, 90, 86, 83, 80, 76, 73, 70, 66, 63, 60, 56, 53, 50,
            46,  43, 40, 36, 33, 30, 26, 23, 20, 16, 13, 10, 6,  3,  0}},
      {50, {100, 98, 96, 94, 92, 90, 88, 86, 84, 82, 80, 78, 76, 74, 72, 70, 68,
            66,  64, 62, 60, 58, 56, 54, 52, 50, 48, 46, 44, 42, 40, 38, 36, 34,
            32,  30, 28, 26, 24, 22, 20, 18, 16, 14, 12, 10, 8,  6,  4,  2,  0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.time);
    Build(c.time);
    ASSERT_EQ(timer->MaxTime(), c.time);
    timer->StartTimer();
    for (int s = 0; s <= c.time; ++s) {
      EXPECT_EQ(text->text, std::to_string(c.shown[static_cast<std::size_t>(s)]) + "%") << "after " << s << " s";
      if (s < c.time) {
        EXPECT_EQ(timeUps, 0);
        Seconds(1);
      }
    }
    EXPECT_EQ(timeUps, 1);
    timer->Owner().SetActive(true);
    timeUps = 0;
  }
}

// Full time is green, half yellow, none red; the clock empties with the share.
TEST_F(TimerViewTest, ClockColourAndFill) {
  ExpectColor(TimerView::ClockColor(1), {0, 1, 0, 1});
  ExpectColor(TimerView::ClockColor(0.75f), {0.5f, 245.0f / 255, 2.0f / 255, 1});
  ExpectColor(TimerView::ClockColor(0.5f), {1, 235.0f / 255, 4.0f / 255, 1});
  ExpectColor(TimerView::ClockColor(0.25f), {1, 117.5f / 255, 2.0f / 255, 1});
  ExpectColor(TimerView::ClockColor(0), {1, 0, 0, 1});

  Build(30);
  timer->StartTimer();
  EXPECT_FLOAT_EQ(clock->FillAmount(), 1);
  ExpectColor(clock->color, {0, 1, 0, 1});
  Seconds(15);
  EXPECT_EQ(text->text, "50%");
  EXPECT_FLOAT_EQ(clock->FillAmount(), 0.5f);
  ExpectColor(clock->color, {1, 235.0f / 255, 4.0f / 255, 1});
  Seconds(15);
  EXPECT_FLOAT_EQ(clock->FillAmount(), 0);
  ExpectColor(clock->color, {1, 0, 0, 1});
}

// The zero is drawn, the panel hides and onTime is raised in one frame, n seconds after the start.
TEST_F(TimerViewTest, EndHidesThenRaisesInTheSameFrame) {
  Build(10);
  timer->StartTimer();
  e.StepFrames(599, 1.0 / 60);
  EXPECT_EQ(text->text, "10%");
  EXPECT_EQ(timeUps, 0);
  EXPECT_TRUE(timer->Owner().ActiveSelf());
  e.Step(1.0 / 60);
  EXPECT_EQ(text->text, "0%");
  EXPECT_EQ(timeUps, 1);
  EXPECT_TRUE(hiddenAtTimeUp) << "the panel hides before it announces the end";
  EXPECT_FALSE(timer->IsCounting());
  e.StepFrames(40, 0.25);
  EXPECT_EQ(timeUps, 1);
}

TEST_F(TimerViewTest, ResetStopsWhereItIsAndAnnouncesNothing) {
  Build(30);
  timer->StartTimer();
  Seconds(10);
  timer->Reset();
  EXPECT_EQ(text->text, "66%");
  Seconds(40);
  EXPECT_EQ(text->text, "66%");
  EXPECT_EQ(timeUps, 0);
  EXPECT_TRUE(timer->Owner().ActiveSelf()) << "visibility is the controller's";
  timer->Reset();  // idle: nothing

  // The next challenge starts over from the full time.
  timer->StartTimer();
  EXPECT_EQ(text->text, "100%");
  Seconds(30);
  EXPECT_EQ(timeUps, 1);
}

// A second start replaces the running countdown: one end, the play time after the second start.
TEST_F(TimerViewTest, SecondStartReplacesTheRunningCountdown) {
  Build(10);
  timer->StartTimer();
  Seconds(4);
  timer->StartTimer();
  EXPECT_EQ(text->text, "100%");
  Seconds(9);
  EXPECT_EQ(timeUps, 0);
  EXPECT_EQ(text->text, "10%");
  Seconds(1);
  EXPECT_EQ(timeUps, 1);
  Seconds(20);
  EXPECT_EQ(timeUps, 1);
}

// Game time: a stopped clock lengthens the play in real time by as much.
TEST_F(TimerViewTest, StandsStillAtTimeScaleZero) {
  Build(30);
  timer->StartTimer();
  Seconds(10);
  e.SetTimeScale(0);
  Seconds(20);
  EXPECT_EQ(text->text, "66%");
  e.SetTimeScale(1);
  Seconds(19);
  e.StepFrames(3, 0.25);
  EXPECT_EQ(timeUps, 0);
  e.Step(0.25);
  EXPECT_EQ(timeUps, 1);
}

// Hiding the panel (the play panel leaving with it) ends the countdown for good.
TEST_F(TimerViewTest, HidingEndsTheCountdown) {
  Build(10);
  timer->StartTimer();
  Seconds(3);
  timer->Hide();
  timer->Show();
  Seconds(20);
  EXPECT_EQ(text->text, "70%");
  EXPECT_EQ(timeUps, 0);
}
