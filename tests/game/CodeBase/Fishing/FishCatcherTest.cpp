/*
 * Drives a catcher frame by frame and checks when a caught fish's model appears, how it moves and
 * when it goes. A test hands a fish to CreateFishPrefab, lets game time pass with Run or single
 * steps, then looks at the catcher's current model, the model names found in the engine or the
 * count of onFish events. SetUp fixes the delay at 0.5 seconds and a model lives three, so the run
 * lengths fall just before or after those moments.
 */
#include "CodeBase/Fishing/FishCatcher.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "CodeBase/Fishing/FishData.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"

using CodeBase::FishCatcher;
using CodeBase::FishData;

namespace {

constexpr double kStep = 1.0 / 60;

// A catcher with its spawn point at (0, 1) turned 30 degrees and its resting point at (3, 1),
// and fish whose models are plain objects named after the fish.
class FishCatcherTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto& obj = engine::GameObject::Create("FishCatcher");
    catcher = &obj.AddComponent<FishCatcher>();
    auto& spawn = engine::GameObject::Create("Spawn", &obj);
    spawn.SetPosition({0, 1, 0});
    spawn.SetRotation(30);
    auto& end = engine::GameObject::Create("End", &obj);
    end.SetPosition({3, 1, 0});
    catcher->_fishSpawn = &spawn;
    catcher->_fishEnd = &end;
    catcher->_delay = 0.5f;
    sub = catcher->onFish.Subscribe([this] { ++shown; });
    e.Step(kStep);
  }
  const FishData& Fish(const std::string& name) {
    FishData& f = fish.emplace_back();
    f.fishPrefab.name = name;
    f.fishPrefab.build = [name](engine::GameObject* parent) -> engine::GameObject& {
      return engine::GameObject::Create(name, parent);
    };
    return f;
  }
  // Frames until the game clock has advanced by `seconds`.
  void Run(double seconds) {
    // The tolerance keeps rounding in the summed steps from costing an extra frame. The loop waits
    // on the game clock, so it would not end while time is stopped; the stopped-time test counts
    // its steps instead.
    const double until = e.Frame().gameNow + seconds - 1e-9;
    while (e.Frame().gameNow < until) e.Step(kStep);
  }
  std::vector<std::string> Models() const {
    std::vector<std::string> out;
    for (const char* name : {"Carp", "Pike"})
      if (e.Find(name)) out.push_back(name);
    return out;
  }

  engine::Engine e;
  FishCatcher* catcher = nullptr;
  std::deque<FishData> fish;
  int shown = 0;
  engine::Subscription sub;
};

}  // namespace

TEST_F(FishCatcherTest, TheModelComesAfterTheDelayGlidesAndGoesAfterThreeSeconds) {
  catcher->CreateFishPrefab(Fish("Carp"));
  // The delay is 30 frames: 29 pass here with nothing shown, and the next step brings the model.
  Run(0.5 - kStep);
  EXPECT_EQ(catcher->Fish(), nullptr);
  EXPECT_EQ(shown, 0);
  e.Step(kStep);
  engine::GameObject* model = catcher->Fish();
  ASSERT_NE(model, nullptr);
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(model->Parent(), nullptr);
  EXPECT_EQ(model->Position(), (engine::Vec3{0, 1, 0}));
  EXPECT_FLOAT_EQ(model->Rotation(), 30);

  // Each frame a thirtieth of the remaining way at the default rate; never turned.
  float remaining = 3;
  // From x = 0 the model reaches 0.1, then about 0.197, then about 0.290.
  for (int frame = 0; frame < 3; ++frame) {
    e.Step(kStep);
    remaining -= remaining * 2.0f / 60.0f;
    EXPECT_NEAR(model->Position().x, 3 - remaining, 1e-5);
    EXPECT_FLOAT_EQ(model->Position().y, 1);
  }
  EXPECT_FLOAT_EQ(model->Rotation(), 30);

  // 173 more frames make 176 since the model appeared, about 2.93 seconds, with some 0.008 of the
  // way left. The six frames after that pass the three-second mark.
  Run(3 - 4 * kStep - 0.05);
  ASSERT_NE(catcher->Fish(), nullptr);
  EXPECT_NEAR(catcher->Fish()->Position().x, 3, 0.01);
  Run(0.1);
  EXPECT_EQ(catcher->Fish(), nullptr);
  EXPECT_TRUE(Models().empty());
  EXPECT_EQ(shown, 1);
}

TEST_F(FishCatcherTest, ANewCatchReplacesTheModelStillShown) {
  catcher->CreateFishPrefab(Fish("Carp"));
  Run(1);
  EXPECT_EQ(Models(), (std::vector<std::string>{"Carp"}));
  catcher->CreateFishPrefab(Fish("Pike"));
  // Pike appears at 1.5 seconds. Carp was due to go at 3.5, so a leftover removal would show up in
  // the 2.9 seconds that follow.
  Run(0.5);
  EXPECT_EQ(Models(), (std::vector<std::string>{"Pike"}));
  // The new model lives its full three seconds, not what was left of the old one's.
  Run(2.9);
  EXPECT_EQ(Models(), (std::vector<std::string>{"Pike"}));
  Run(0.2);
  EXPECT_TRUE(Models().empty());
}

TEST_F(FishCatcherTest, TwoCatchesWithinTheDelayBothShowTheLastFish) {
  catcher->CreateFishPrefab(Fish("Carp"));
  Run(0.2);
  catcher->CreateFishPrefab(Fish("Pike"));
  // At 0.55 seconds the first delay has run out (0.5) but the second has not (0.7). Pike is
  // already shown, so the fish is picked when a delay ends, not when the catch is made.
  Run(0.35);
  EXPECT_EQ(Models(), (std::vector<std::string>{"Pike"}));
  EXPECT_EQ(shown, 1);
  Run(0.2);
  EXPECT_EQ(Models(), (std::vector<std::string>{"Pike"}));
  EXPECT_EQ(shown, 2);
}

TEST_F(FishCatcherTest, StoppedTimeHoldsTheGlideTheRemovalAndADueModel) {
  catcher->CreateFishPrefab(Fish("Carp"));
  Run(1);
  engine::GameObject* model = catcher->Fish();
  ASSERT_NE(model, nullptr);
  e.SetTimeScale(0);
  e.Step(kStep);
  const engine::Vec3 held = model->Position();
  for (int i = 0; i < 600; ++i) e.Step(kStep);
  EXPECT_EQ(model->Position(), held);
  EXPECT_EQ(catcher->Fish(), model);
  catcher->CreateFishPrefab(Fish("Pike"));
  for (int i = 0; i < 600; ++i) e.Step(kStep);
  EXPECT_EQ(Models(), (std::vector<std::string>{"Carp"}));
  e.SetTimeScale(1);
  // Carp had 2.5 seconds left when time stopped, so it goes here by replacement, not by expiry.
  Run(0.5);
  EXPECT_EQ(Models(), (std::vector<std::string>{"Pike"}));
}

TEST_F(FishCatcherTest, AModelRemovedByOthersIsForgottenQuietly) {
  catcher->CreateFishPrefab(Fish("Carp"));
  Run(1);
  ASSERT_NE(catcher->Fish(), nullptr);
  engine::Destroy(catcher->Fish());
  // Runs past 3.5 seconds, when Carp's own removal would have been due.
  Run(3);
  EXPECT_EQ(catcher->Fish(), nullptr);
  catcher->CreateFishPrefab(Fish("Pike"));
  Run(0.5);
  EXPECT_EQ(Models(), (std::vector<std::string>{"Pike"}));
}
