/*
 * Checks the contract between the panel base class and its subclasses, using a sample panel that
 * counts what its overrides do. Showing and hiding must run the override on every call, even when
 * repeated, and through whichever interface the call arrives. Hiding must also end the panel's
 * running routines for good.
 */
#include "CodeBase/Menu/UI_Panel.h"

#include <gtest/gtest.h>

#include "CodeBase/Counters/Counter.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"

using namespace CodeBase;

namespace {

// A panel shaped like the game's: own work after the base Show, onHide after the base Hide,
// and a Construct overload that stores its model objects and then runs Construct().
class SamplePanel : public UI_Panel {
 public:
  using UI_Panel::Construct;
  // Stores the model object first, so that the parameterless form it then calls can already use
  // it.
  void Construct(Counter& views) {
    views_ = &views;
    Construct();
  }
  void Construct() override { ++constructs; }
  void Show() override {
    UI_Panel::Show();
    ++shows;
    shownActive = Owner().ActiveSelf();
    // Every Show starts another ticker, so the routine test hides the panel before showing it
    // again to keep the tick count readable.
    StartRoutine(Ticker());
  }
  void Hide() override {
    UI_Panel::Hide();
    onHide.Raise();
  }

  // Never finishes by itself; only hiding the panel ends it in these tests. One 0.1 s step of game
  // time gives one tick.
  engine::Routine Ticker() {
    for (;;) {
      co_await engine::WaitSeconds(0.1, engine::TimeDomain::Game);
      ++ticks;
    }
  }

  engine::Event<> onHide;
  Counter* views_ = nullptr;
  int constructs = 0, shows = 0, ticks = 0;
  bool shownActive = false;
};

// The overload must not hide the parameterless form.
static_assert(requires(SamplePanel& p, Counter& c) {
  p.Construct();
  p.Construct(c);
});

}  // namespace

TEST(UI_PanelTest, ShowAndHideTwiceRunTheOverridesWorkTwice) {
  engine::Engine e;
  auto& obj = engine::GameObject::Create("Panel");
  auto& panel = obj.AddComponent<SamplePanel>();
  int hides = 0;
  auto sub = panel.onHide.Subscribe([&] {
    EXPECT_FALSE(obj.ActiveSelf()) << "onHide comes after the base Hide";
    ++hides;
  });
  panel.Show();
  panel.Show();
  EXPECT_EQ(panel.shows, 2);
  EXPECT_TRUE(panel.shownActive) << "the own work comes after the base Show";
  panel.Hide();
  panel.Hide();
  EXPECT_EQ(hides, 2);
  EXPECT_FALSE(obj.ActiveSelf());
}

TEST(UI_PanelTest, CallsThroughEitherInterfaceReachTheOverride) {
  engine::Engine e;
  auto& obj = engine::GameObject::Create("Panel");
  auto& panel = obj.AddComponent<SamplePanel>();
  Counter views(0);
  panel.Construct(views);
  EXPECT_EQ(panel.views_, &views);
  static_cast<IConstructed&>(panel).Construct();
  // One call came through the overload and one through the interface.
  EXPECT_EQ(panel.constructs, 2);
  int hides = 0;
  auto sub = panel.onHide.Subscribe([&] { ++hides; });
  static_cast<IShowHide&>(panel).Hide();
  static_cast<UI_Panel&>(panel).Hide();
  EXPECT_EQ(hides, 2);
  static_cast<IShowHide&>(panel).Show();
  EXPECT_EQ(panel.shows, 1);
}

TEST(UI_PanelTest, HidingEndsTheRoutinesOfThePanelAndShowingDoesNotResumeThem) {
  engine::Engine e;
  auto& obj = engine::GameObject::Create("Panel");
  auto& panel = obj.AddComponent<SamplePanel>();
  panel.Show();  // starts one ticker
  e.StepFrames(3, 0.1);
  EXPECT_EQ(panel.ticks, 3);
  panel.Hide();
  e.StepFrames(3, 0.1);
  EXPECT_EQ(panel.ticks, 3);
  panel.Show();  // a fresh ticker, not the old one resumed
  e.StepFrames(2, 0.1);
  // 3 ticks from before plus 2 from the new ticker. Had the old one resumed as well, the two steps
  // would have added 4.
  EXPECT_EQ(panel.ticks, 5);
}
