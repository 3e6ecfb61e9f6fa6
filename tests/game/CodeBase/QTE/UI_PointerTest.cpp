#include "CodeBase/QTE/UI_Pointer.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

using namespace CodeBase;

namespace {

struct TapArea {
  engine::Engine e;
  UI_Pointer& tap = engine::ui::RectTransform::Create("Tap").Owner().AddComponent<UI_Pointer>();
  int reported = 0;
  engine::Subscription sub = tap.onPointerUp.Subscribe([this](const engine::ui::PointerEventData& d) {
    ++reported;
    last = d.position;
  });
  engine::Vec2 last;

  void Press(engine::Vec2 at = {10, 20}) {
    engine::ui::PointerEventData d;
    d.position = at;
    tap.OnPointerDown(d);
  }
};

}  // namespace

// Presses closer together than 0.1 s of game time yield one tap.
TEST(UI_Pointer, PassesOnePressPerTenthOfASecondOfGameTime) {
  struct Case {
    double gap;
    int taps;
  } cases[] = {{0.05, 1}, {0.09, 1}, {0.15, 2}, {0.5, 2}};
  for (const Case& c : cases) {
    TapArea area;
    area.e.Step(1.0 / 60);
    area.Press({40, 50});
    EXPECT_EQ(area.last, (engine::Vec2{40, 50}));
    const int frames = static_cast<int>(c.gap / 0.01 + 0.5);
    area.e.StepFrames(frames, 0.01);
    area.Press();
    EXPECT_EQ(area.reported, c.taps) << c.gap;
  }
}

// While time stands still one press gets through, and the next only once time has run again.
TEST(UI_Pointer, AtTimeScaleZeroOnePressPassesAndTheNextWaitsForTimeToRun) {
  TapArea area;
  area.e.Step(1.0 / 60);
  area.e.SetTimeScale(0);
  area.e.Step(1.0 / 60);
  area.Press();
  EXPECT_EQ(area.reported, 1);
  area.e.StepFrames(100, 0.05);  // five seconds of real time, none of game time
  area.Press();
  EXPECT_EQ(area.reported, 1);
  area.e.SetTimeScale(1);
  area.e.StepFrames(5, 0.01);
  area.Press();
  EXPECT_EQ(area.reported, 1) << "only 0.05 s of game time so far";
  area.e.StepFrames(6, 0.01);
  area.Press();
  EXPECT_EQ(area.reported, 2);
}

// The re-arm survives the tap area being hidden in between, so taps never stop for good.
TEST(UI_Pointer, ReArmsAlsoWhenTheTapAreaWasHiddenMeanwhile) {
  TapArea area;
  area.e.Step(1.0 / 60);
  area.Press();
  area.tap.Owner().SetActive(false);
  area.e.StepFrames(20, 0.01);
  area.tap.Owner().SetActive(true);
  EXPECT_TRUE(area.tap.CanTap());
  area.Press();
  EXPECT_EQ(area.reported, 2);
}
