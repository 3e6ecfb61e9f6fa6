/*
 * Feeds balancing data to the asset loader as JSON and checks which faults stop the load, which
 * only warn, and what the loaded object then answers. Most tests take the valid document from
 * ValidConfigs, change a value or two and pass it to Load, which gives the text a file name so
 * that messages can be matched by file and field. Two tests go through directories instead: one
 * for a failed start-up load, one for the shipped data. Warnings logged once are remembered across
 * tests, so the level lookup test clears that memory first.
 */
#include "CodeBase/Infrastructure/GlobalConfigs.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Lines.h"
#include "CodeBase/Infrastructure/GameData.h"
#include "TempDir.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/ui/Image.h"
#include "engine/assets/AssetLoader.h"
#include "engine/localisation/Localization.h"

using namespace CodeBase;
using nlohmann::json;

namespace {

// Parsed anew on each call, so a caller may change its copy freely. The price types mix names with
// one number on purpose of coverage: the entry with 1 is the one later found as Likes.
json ValidConfigs() {
  return json::parse(R"({
    "kind": "Data/GlobalConfigs",
    "chellengeTime": 30,
    "viewsToMoney": 20, "likesToCoin": 10, "viewsToSubscriber": 100, "likesToSubscriber": 10, "moneyToCoin": 100,
    "levels": [ { "requiredSubscribers": 100, "scoreFactor": 1 }, { "requiredSubscribers": 300, "scoreFactor": 1.5 } ],
    "moneyPriceLadder": [100, 500], "coinPriceLadder": [5],
    "prices": [ { "priceType": "Money", "priceIcon": "icon_money" }, { "priceType": 1, "priceIcon": "icon_like" },
                { "priceType": "Views", "priceIcon": "icon_view" },
                { "priceType": "Subscribers", "priceIcon": "icon_subscriber" },
                { "priceType": "Coin", "priceIcon": "icon_coin" } ],
    "moneyEffect": "MoneyEffect", "coinsEffect": "CoinsEffect"
  })");
}

// Sprites are loaded first because the icon names in the document are checked against them. The
// loader is local and gone on return, so whatever the result holds must not depend on it.
engine::AssetLoadResult Load(const json& doc) {
  LoadSprites();
  engine::AssetLoader loader;
  ConfigureDataLoader(loader);
  return loader.LoadTexts({{"GlobalConfigs.json", doc.dump()}});
}

using testsupport::Joined;

}  // namespace

TEST(GlobalConfigsTest, ReadsEveryField) {
  engine::Engine e;  // sprite names are checked against its registry
  engine::LogCapture log;
  auto result = Load(ValidConfigs());
  // Stops the test here on failure, because the lines below dereference the assets.
  ASSERT_TRUE(result.Ok()) << Joined(result.errors);
  EXPECT_TRUE(result.warnings.empty()) << Joined(result.warnings);
  const auto* c = result.assets->First<GlobalConfigs>();
  ASSERT_NE(c, nullptr);
  // The asset's name is the file name given in Load without its extension.
  EXPECT_EQ(c->AssetName(), "GlobalConfigs");
  EXPECT_EQ(c->chellengeTime, 30);
  EXPECT_EQ(c->moneyToCoin, 100);
  ASSERT_EQ(c->levels.size(), 2u);
  EXPECT_EQ(c->levels[1].requiredSubscribers, 300);
  EXPECT_FLOAT_EQ(c->levels[1].scoreFactor, 1.5f);
  EXPECT_EQ(c->coinPriceLadder, std::vector<int>{5});
  ASSERT_NE(c->FindPrice(PriceType::Likes), nullptr);
  EXPECT_EQ(c->FindPrice(PriceType::Likes)->priceIcon, "icon_like");
  // The templates outlive the loader that resolved them.
  auto* money = engine::Instantiate<engine::ui::Image>(c->moneyEffect, nullptr);
  auto* coin = engine::Instantiate<engine::ui::Image>(c->coinsEffect, nullptr);
  // Both copies must exist before their sprites are read; a template that failed to instantiate
  // ends the test here.
  ASSERT_TRUE(money && coin);
  EXPECT_EQ(money->sprite, "icon_money");
  EXPECT_EQ(coin->sprite, "icon_coin");
  EXPECT_FALSE(money->raycastTarget);
}

TEST(GlobalConfigsTest, MalformedFileStopsTheLoadNamingFileAndField) {
  engine::Engine e;  // sprite names are checked against its registry
  struct Case {
    const char* what;
    // Edits a valid document in place, so the fault it adds is the only one the loader can find.
    std::function<void(json&)> spoil;
    // Looked for as a part of the joined errors, so further messages beside it do not fail the
    // case.
    const char* error;
  };
  // Some pairs pin down a distinction or its absence. A rate of 0 and an absent rate give
  // different messages, while an absent and an empty list of levels give the same one, as do an
  // absent and an empty template name. Faults inside a list carry their index from 0, so the
  // second level is levels[1]. Removing price entry 2 takes out Views, and the message names that
  // type because no entry is left to point at.
  const std::vector<Case> cases = {
      {"wrong type", [](json& d) { d["viewsToMoney"] = "20"; }, "GlobalConfigs.json: viewsToMoney: expected a whole number"},
      {"missing levels", [](json& d) { d.erase("levels"); }, "GlobalConfigs.json: levels: needs at least one level"},
      {"empty levels", [](json& d) { d["levels"] = json::array(); }, "GlobalConfigs.json: levels: needs at least one level"},
      {"rate of 0", [](json& d) { d["likesToCoin"] = 0; }, "GlobalConfigs.json: likesToCoin: must be above 0"},
      {"negative rate", [](json& d) { d["moneyToCoin"] = -100; }, "GlobalConfigs.json: moneyToCoin: must be above 0"},
      {"missing rate", [](json& d) { d.erase("viewsToSubscriber"); }, "GlobalConfigs.json: viewsToSubscriber: missing"},
      {"challenge of 0 s", [](json& d) { d["chellengeTime"] = 0; },
       "GlobalConfigs.json: chellengeTime: must be at least 1 second, found 0"},
      {"negative challenge", [](json& d) { d["chellengeTime"] = -5; },
       "GlobalConfigs.json: chellengeTime: must be at least 1 second, found -5"},
      {"level field type", [](json& d) { d["levels"][1]["scoreFactor"] = "x"; },
       "GlobalConfigs.json: levels[1].scoreFactor: expected a number"},
      {"empty ladder", [](json& d) { d["coinPriceLadder"] = json::array(); },
       "GlobalConfigs.json: coinPriceLadder: needs at least one price"},
      {"kind without icon", [](json& d) { d["prices"].erase(2); }, "GlobalConfigs.json: prices: no entry for Views"},
      {"unknown sprite", [](json& d) { d["prices"][0]["priceIcon"] = "icons/nothing"; },
       "GlobalConfigs.json: prices[0].priceIcon: no sprite named \"icons/nothing\""},
      {"missing template", [](json& d) { d.erase("coinsEffect"); }, "GlobalConfigs.json: coinsEffect: missing"},
      {"empty template", [](json& d) { d["moneyEffect"] = ""; }, "GlobalConfigs.json: moneyEffect: missing"},
      {"unknown template", [](json& d) { d["moneyEffect"] = "Nope"; },
       "GlobalConfigs.json: moneyEffect: no prefab named \"Nope\""},
  };
  engine::LogCapture log;
  for (const Case& c : cases) {
    // A fresh document per case keeps the faults from piling up.
    json doc = ValidConfigs();
    c.spoil(doc);
    auto result = Load(doc);
    EXPECT_FALSE(result.Ok()) << c.what;
    EXPECT_NE(Joined(result.errors).find(c.error), std::string::npos) << c.what << "\n" << Joined(result.errors);
  }
}

TEST(GlobalConfigsTest, StartUpLoadFailsWithoutInstallingTheData) {
  engine::Engine e;  // sprite names are checked against its registry
  testsupport::TempDir dir;
  json doc = ValidConfigs();
  doc["viewsToMoney"] = 0;
  // The temporary stream is destroyed at the end of this statement, which flushes and closes the
  // file before LoadGameData reads it.
  std::ofstream(dir / "GlobalConfigs.json") << doc.dump();
  engine::LogCapture log;
  // Taken before the load, so the comparison at the end shows whether the shared database is still
  // the same object.
  const engine::AssetDatabase* before = &engine::AssetDatabase::Shared();
  auto errors = LoadGameData(dir.Path());
  ASSERT_FALSE(errors.empty());
  EXPECT_NE(Joined(errors).find("GlobalConfigs.json: viewsToMoney"), std::string::npos) << Joined(errors);
  // The fault must reach both the returned list and the log.
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "GlobalConfigs.json: viewsToMoney"));
  EXPECT_EQ(&engine::AssetDatabase::Shared(), before) << "a failed load installs nothing";
}

TEST(GlobalConfigsTest, OutOfRangeValuesOnlyWarn) {
  engine::Engine e;  // sprite names are checked against its registry
  json doc = ValidConfigs();
  // Above the hard minimum of 1 second, so it is accepted, but still outside the range that passes
  // without a warning.
  doc["chellengeTime"] = 120;
  doc["viewsToMoney"] = 5;
  doc["levels"][1]["requiredSubscribers"] = 50;  // below the previous threshold
  engine::LogCapture log;
  auto result = Load(doc);
  ASSERT_TRUE(result.Ok()) << Joined(result.errors);
  const std::string w = Joined(result.warnings);
  EXPECT_NE(w.find("GlobalConfigs.json: chellengeTime"), std::string::npos) << w;
  EXPECT_NE(w.find("GlobalConfigs.json: viewsToMoney"), std::string::npos) << w;
  EXPECT_NE(w.find("GlobalConfigs.json: levels[1].requiredSubscribers"), std::string::npos) << w;
  // A warning does not alter the value: 5 is neither raised into the range nor replaced by a
  // default.
  EXPECT_EQ(result.assets->First<GlobalConfigs>()->viewsToMoney, 5) << "kept as authored";
}

TEST(GlobalConfigsTest, LevelAtClampsIntoTheListAndWarnsOncePerIndex) {
  GlobalConfigs c;
  c.levels = {{100, 1.0f}, {300, 1.5f}, {600, 2.0f}};
  engine::LogCapture log;
  // Clears the memory of warnings already given; an index reported by an earlier test would
  // otherwise stay quiet and spoil the counts.
  engine::Log::ResetOnce();
  EXPECT_FLOAT_EQ(c.LevelAt(1).scoreFactor, 1.5f);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
  EXPECT_EQ(c.LevelAt(-1).requiredSubscribers, 100);
  EXPECT_EQ(c.LevelAt(3).requiredSubscribers, 600);
  EXPECT_EQ(c.LevelAt(std::numeric_limits<int>::max()).requiredSubscribers, 600);
  // Three different indexes were out of range: -1, 3 and the int maximum. The valid index 1 added
  // nothing.
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 3);
  // A stored level asked for every frame: the clamp holds, the log stays quiet.
  for (int frame = 0; frame < 100; ++frame) {
    EXPECT_EQ(c.LevelAt(3).requiredSubscribers, 600);
    EXPECT_EQ(c.LevelAt(-1).requiredSubscribers, 100);
  }
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 3);
  // Index 4 has not been asked for yet, so it gets its own warning although it clamps to the same
  // last level as 3. With three levels the last index is 2.
  EXPECT_EQ(c.LevelAt(4).requiredSubscribers, 600);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "level 4 is outside the 3 levels; using level 2"));

  GlobalConfigs empty;
  // There is nothing to clamp to in an empty list, so the caller gets a level of zeros and not an
  // access out of bounds.
  EXPECT_EQ(empty.LevelAt(0).requiredSubscribers, 0);
  EXPECT_EQ(empty.LevelAt(5).requiredSubscribers, 0);
  // Two lookups with different indexes give one error: unlike the clamp warning, this one is not
  // repeated per index.
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "GlobalConfigs: no levels"));
}

// The authored curve: enough levels, a factor growing from 1, and level bars that never shrink.
TEST(GlobalConfigsTest, ShippedBalancingCurve) {
  engine::Engine e;  // sprite names are checked against its registry
  engine::LogCapture log;
  ASSERT_TRUE(LoadSprites());
  engine::Localization strings;  // the other assets name localised strings
  std::vector<std::string> localeErrors;
  // The strings are read before the assets that name them, from the locales folder beside the data
  // directory.
  ASSERT_TRUE(strings.LoadDirectory(DefaultDataDirectory() / ".." / "locales", &localeErrors));
  engine::AssetLoader loader;
  ConfigureDataLoader(loader, strings);
  auto result = loader.LoadDirectory(DefaultDataDirectory());
  ASSERT_TRUE(result.Ok()) << Joined(result.errors);
  const auto* c = result.assets->First<GlobalConfigs>();
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->chellengeTime, 30);
  ASSERT_GE(c->levels.size(), 20u);
  EXPECT_FLOAT_EQ(c->levels[0].scoreFactor, 1.0f);
  // Starting from 0 makes the first level's step equal to its own threshold, and lets any positive
  // factor pass for level 0.
  int previousStep = 0, previousThreshold = 0;
  float previousFactor = 0;
  for (std::size_t i = 0; i < c->levels.size(); ++i) {
    // Thresholds are running totals, so the difference is the length of one level's bar: 100 then
    // 300 gives steps of 100 and 200.
    const int step = c->levels[i].requiredSubscribers - previousThreshold;
    // Equal steps are allowed. As the first comparison is with 0, this also keeps the thresholds
    // from falling. The factor below must grow strictly.
    EXPECT_GE(step, previousStep) << "level " << i;
    EXPECT_GT(c->levels[i].scoreFactor, previousFactor) << "level " << i;
    previousStep = step;
    previousThreshold = c->levels[i].requiredSubscribers;
    previousFactor = c->levels[i].scoreFactor;
  }
}

TEST(GlobalConfigsTest, ANegativeLadderValueIsRefused) {
  engine::Engine e;
  engine::LogCapture log;
  for (const char* ladder : {"moneyPriceLadder", "coinPriceLadder"}) {
    json doc = ValidConfigs();
    // The bad value sits between two good ones, so the index 1 in the expected message shows that
    // the entry itself is located and not just the list.
    doc[ladder] = {10, -1, 50};
    auto result = Load(doc);
    EXPECT_FALSE(result.Ok()) << ladder;
    EXPECT_NE(Joined(result.errors).find(std::string("GlobalConfigs.json: ") + ladder + "[1]: must not be negative"),
              std::string::npos)
        << Joined(result.errors);
  }
}
