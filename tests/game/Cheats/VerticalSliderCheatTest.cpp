#include "Cheats/VerticalSliderCheat.h"

#include <gtest/gtest.h>

#include "CodeBase/QTE/ZoneSliders.h"

using namespace CodeBase;

namespace {

struct CheatScene {
  testsupport::SliderScene scene;
  SliderScoring::Configs::VerticalSliderConfig config;
  VerticalSliderScoringZone& zone = testsupport::MakeVertical(scene, &config);
  Cheats::VerticalSliderCheat& cheat = engine::GameObject::Create("Cheat").AddComponent<Cheats::VerticalSliderCheat>();

  CheatScene() {
    cheat.target = &zone;
    cheat.checkInterval = 0.001f;
    zone.Show();
  }
  // Frames of 4 ms, so the cheat sees the pointer often enough to catch the narrow excellent window.
  void Play(double seconds) {
    for (double t = 0; t < seconds; t += 0.004) scene.e.Step(0.004);
  }
};

}  // namespace

// Aiming for excellent or good hits, it never misses, and it taps again only after the pointer
// has left the band.
TEST(VerticalSliderCheat, PlaysTheSliderWithoutMissing) {
  for (float perfectChance : {1.0f, 0.0f, 0.5f}) {
    SCOPED_TRACE(perfectChance);
    CheatScene s;
    s.cheat.perfectChance = perfectChance;
    s.Play(10);
    EXPECT_GE(s.scene.successes, 5);
    EXPECT_EQ(s.scene.fails, 0);
    EXPECT_GT(s.scene.views.CounterValue(), 0);
  }
}

TEST(VerticalSliderCheat, DoesNothingWithoutATargetOrWhileDisabled) {
  CheatScene s;
  s.cheat.target = nullptr;
  s.Play(2);
  EXPECT_EQ(s.scene.successes + s.scene.fails, 0);
  s.cheat.target = &s.zone;
  s.cheat.SetEnabled(false);
  s.Play(2);
  EXPECT_EQ(s.scene.successes + s.scene.fails, 0);
  s.cheat.SetEnabled(true);
  s.Play(2);
  EXPECT_GT(s.scene.successes, 0);
}
