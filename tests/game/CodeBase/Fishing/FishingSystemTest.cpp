#include "CodeBase/Fishing/FishingSystem.h"

#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "CodeBase/Fishing/FishingRod.h"
#include "CodeBase/Infrastructure/GameData.h"
#include "Scenes/SceneNames.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/assets/AssetDatabase.h"

using namespace CodeBase;

namespace {

// Fish made in the test: only the rarity and a name matter to the draw.
struct Pool {
  std::deque<FishData> fish;
  std::vector<const FishData*> Make(std::initializer_list<int> rarities) {
    std::vector<const FishData*> out;
    for (int r : rarities) {
      FishData& f = fish.emplace_back();
      f.rarity = r;
      f.fishName = {"Fish", "R" + std::to_string(r)};
      out.push_back(&f);
    }
    return out;
  }
};

struct Fixture {
  engine::Engine e;
  FishingSystem& system = engine::GameObject::Create("FishingSystem").AddComponent<FishingSystem>();
};

}  // namespace

// Weights of rarity 1, 50 and 100 and their chances in a pool of the three, per curve.
TEST(FishingSystem, WeightsFollowThePowerCurveOfTheRarity) {
  struct Case {
    float curve;
    float w1, w50, w100;
    double p1, p50;  // chances of rarity 1 and 50, in per cent
  } cases[] = {
      {3.5f, 1e7f, 9.47e5f, 1, 91.35, 8.65},
      {1, 100, 51, 1, 65.8, 33.6},
      {2, 10000, 2601, 1, 79.35, 20.64},
      {5, 1e10f, 3.45e8f, 1, 96.66, 3.34},
  };
  Pool pool;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.curve);
    Fixture f;
    f.system.Construct(pool.Make({1, 50, 100}));
    f.system.SetCurve(c.curve);
    const std::vector<float>& w = f.system.Weights();
    ASSERT_EQ(w.size(), 3u);
    EXPECT_NEAR(w[0], c.w1, c.w1 * 1e-6);
    EXPECT_NEAR(w[1], c.w50, c.w50 * 2e-3);
    EXPECT_FLOAT_EQ(w[2], c.w100);
    EXPECT_FLOAT_EQ(f.system.TotalWeight(), w[0] + w[1] + w[2]);
    EXPECT_NEAR(100.0 * w[0] / f.system.TotalWeight(), c.p1, 0.05);  // the chances are given to 0.1 %
    EXPECT_NEAR(100.0 * w[1] / f.system.TotalWeight(), c.p50, 0.05);
  }
}

TEST(FishingSystem, RarityAndCurveOutsideTheirRangesWeighAtTheLimits) {
  EXPECT_FLOAT_EQ(FishingSystem::WeightOf(0, 2), FishingSystem::WeightOf(1, 2));
  EXPECT_FLOAT_EQ(FishingSystem::WeightOf(150, 2), 1);
  Pool pool;
  Fixture f;
  f.system.Construct(pool.Make({1, 100}));
  for (float curve : {0.0f, -3.0f, 0.01f}) {
    f.system.SetCurve(curve);
    EXPECT_FLOAT_EQ(f.system.Curve(), 0.01f);
    EXPECT_NEAR(f.system.Weights()[0], 1.047, 0.001);  // 100 ^ 0.01
    EXPECT_FLOAT_EQ(f.system.Weights()[1], 1);
  }
}

// The walk includes equality: x on a running sum catches the fish whose weight ends it there.
TEST(FishingSystem, TheWalkCatchesTheFirstFishWhoseRunningSumReachesTheDraw) {
  Pool pool;
  Fixture f;
  f.system.Construct(pool.Make({91, 96, 100}));  // weights 10, 5, 1 at curve 1
  f.system.SetCurve(1);
  ASSERT_EQ(f.system.Weights(), (std::vector<float>{10, 5, 1}));
  const auto& fish = f.system.Fishes();
  struct Case {
    float x;
    std::size_t caught;
  } cases[] = {{0, 0}, {9.99f, 0}, {10, 0}, {10.01f, 1}, {15, 1}, {15.5f, 2}, {16, 2}};
  for (const Case& c : cases) {
    bool fallback = false;
    EXPECT_EQ(f.system.FishAt(c.x, &fallback), fish[c.caught]) << c.x;
    EXPECT_FALSE(fallback) << c.x;
  }
  bool fallback = false;
  EXPECT_EQ(f.system.FishAt(16.5f, &fallback), fish[2]);
  EXPECT_TRUE(fallback) << "past the total only the fallback catches";
}

// A draw of exactly the total ends the walk on the last fish, since the running sum is added up in
// the order the total was; with weights that float addition rounds, too.
TEST(FishingSystem, ADrawOfTheTotalCatchesTheLastFishThroughTheWalk) {
  Pool pool;
  Fixture f;
  f.system.Construct(pool.Make({1, 33, 47, 58, 71, 86, 99, 100, 64, 12}));
  for (float curve : {1.0f, 2.5f, 3.5f, 4.7f}) {
    f.system.SetCurve(curve);
    bool fallback = false;
    EXPECT_EQ(f.system.FishAt(f.system.TotalWeight(), &fallback), f.system.Fishes().back()) << curve;
    EXPECT_FALSE(fallback) << curve;
  }
}

TEST(FishingSystem, NoFishForAnEmptyPoolOrAWeightThatIsNotAPositiveNumber) {
  Pool pool;
  Fixture f;
  engine::LogCapture log;
  EXPECT_EQ(f.system.CatchRandomFish(), nullptr) << "no pool yet";
  f.system.Construct({});
  EXPECT_EQ(f.system.CatchRandomFish(), nullptr);
  f.system.Construct(pool.Make({1, 50}));
  f.system.SetCurve(1000);  // 100 ^ 1000 is no float
  EXPECT_FALSE(std::isfinite(f.system.TotalWeight()));
  EXPECT_EQ(f.system.CatchRandomFish(), nullptr);
  f.system.SetCurve(std::nanf(""));
  EXPECT_EQ(f.system.CatchRandomFish(), nullptr);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 4);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "🎣 Нет доступных рыб для ловли или неверные веса."));
}

TEST(FishingSystem, EachCatchIsLoggedWithTheFishNameAndRarity) {
  Pool pool;
  Fixture f;
  f.system.Construct(pool.Make({42}));
  engine::LogCapture log;
  engine::Log::SetLevel(engine::LogLevel::Debug);
  const FishData* caught = f.system.CatchRandomFish();
  ASSERT_EQ(caught, f.system.Fishes()[0]);
  // No string tables here, so the name is its key.
  EXPECT_TRUE(log.Contains(engine::LogLevel::Debug, "🎣 Поймана рыба: R42 (rarity=42)"));
}

// A rod sets its curve when switched on and on its first frame; the last rod switched on holds.
TEST(FishingSystem, TheRodSwitchedOnLastSetsTheCurve) {
  Fixture f;
  engine::LogCapture quiet;
  auto makeRod = [&](const char* name, float curve) -> FishingRod& {
    auto& obj = engine::GameObject::Create(name);
    obj.SetActive(false);
    auto& rod = obj.AddComponent<FishingRod>();
    rod._curve = curve;
    rod._fishingSystem = &f.system;
    return rod;
  };
  FishingRod& best = makeRod("Best", 1);
  FishingRod& worst = makeRod("Worst", 4);
  FishingRod& untouched = makeRod("Untouched", 0);
  EXPECT_FLOAT_EQ(f.system.Curve(), 3.5f) << "the system's own until a rod is on";
  worst.Owner().SetActive(true);
  EXPECT_FLOAT_EQ(f.system.Curve(), 4);
  best.Owner().SetActive(true);
  EXPECT_FLOAT_EQ(f.system.Curve(), 1);
  untouched.Owner().SetActive(true);
  EXPECT_FLOAT_EQ(f.system.Curve(), 0.01f);
  f.system.SetCurve(2.5f);
  f.e.Step(1.0 / 60);  // each rod's first frame applies its curve again, in the order they came on
  EXPECT_FLOAT_EQ(f.system.Curve(), 0.01f);
}

// The shipped pool under each rod: the formula's chances against 100,000 seeded draws.
TEST(FishingSystem, ShippedPoolDrawsMatchTheFormulaUnderEveryRod) {
  Fixture f;
  Scenes::RegisterAll();
  ASSERT_TRUE(LoadGameData(DefaultDataDirectory()).empty());
  const std::vector<const FishData*> pool = engine::AssetDatabase::Shared().All<FishData>();
  ASSERT_GE(pool.size(), 9u);
  f.system.Construct(pool);
  engine::Random::Shared().Seed(20261227);
  constexpr int kDraws = 100000;
  for (float curve : {4.0f, 3.0f, 2.0f, 1.0f, 3.5f}) {
    SCOPED_TRACE(curve);
    f.system.SetCurve(curve);
    double total = 0;
    for (const FishData* fish : pool) total += std::pow(101.0 - fish->rarity, static_cast<double>(curve));
    std::map<const FishData*, int> caught;
    for (int i = 0; i < kDraws; ++i) caught[f.system.CatchRandomFish()] += 1;
    EXPECT_EQ(caught.count(nullptr), 0u);
    for (const FishData* fish : pool) {
      const double expected = std::pow(101.0 - fish->rarity, static_cast<double>(curve)) / total;
      EXPECT_NEAR(static_cast<double>(caught[fish]) / kDraws, expected, 0.01) << fish->AssetName();
    }
  }
}
