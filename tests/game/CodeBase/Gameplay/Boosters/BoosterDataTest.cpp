/*
 * Checks booster data at three stages: the shipped files against exact values, a deliberately
 * broken file against the loader's messages, and the built scene against an empty and then a
 * filled database. Loading fills the shared database that the scene builder reads, so what has
 * been loaded before a step decides what that step sees. Log captures are scoped to single steps,
 * which keeps the warnings of one from being counted in another.
 */
#include "CodeBase/Gameplay/Boosters/BoosterData.h"

#include <gtest/gtest.h>

#include "CodeBase/Gameplay/Boosters/BoosterConfigs.h"
#include "CodeBase/Infrastructure/GameData.h"
#include "Lines.h"
#include "Scenes/BoosterUi.h"
#include "Scenes/SceneNames.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/localisation/Localization.h"
#include "engine/ui/SpriteRegistry.h"

using namespace CodeBase;
using testsupport::Joined;

// The shipped boosters: money and coins once, three timed ones, and nothing that doubles
// subscribers (no part of the game would honour it).
TEST(BoosterData, ShippedBoostersAreTheFiveTheGameHonours) {
  engine::Engine e;
  Scenes::RegisterAll();
  ASSERT_TRUE(LoadGameData(DefaultDataDirectory()).empty());
  const engine::AssetDatabase& db = engine::AssetDatabase::Shared();
  const BoosterConfigs* configs = db.First<BoosterConfigs>();
  ASSERT_NE(configs, nullptr);
  // The values fit together: an offer made at 10 s lives until 70 s, exactly when the third
  // attempt (10 + 30 + 30) falls due. Two places are therefore enough to keep the schedule moving
  // when nobody answers.
  EXPECT_EQ(configs->_maxAvailable, 2);
  EXPECT_EQ(configs->_maxActive, 2);
  EXPECT_FLOAT_EQ(configs->_firstGiveDelaySeconds, 10);
  EXPECT_FLOAT_EQ(configs->_giveIntervalSeconds, 30);
  EXPECT_FLOAT_EQ(configs->_availableLifetimeSeconds, 60);

  std::vector<BoosterType> oneOff, timed;
  for (const ConsumableBoosterData* d : db.All<ConsumableBoosterData>()) oneOff.push_back(d->boosterType);
  for (const ContiniousBoosterData* d : db.All<ContiniousBoosterData>()) {
    timed.push_back(d->boosterType);
    EXPECT_FLOAT_EQ(d->boosterDuration, 30);
  }
  // Sorting makes the check independent of the order in which the database lists its assets. The
  // expected lists must then follow the order of the BoosterType values.
  std::sort(oneOff.begin(), oneOff.end());
  std::sort(timed.begin(), timed.end());
  EXPECT_EQ(oneOff, (std::vector{BoosterType::Money, BoosterType::Coins}));
  EXPECT_EQ(timed, (std::vector{BoosterType::GasMask, BoosterType::X2_Views, BoosterType::X2_Likes}));

  engine::Localization strings;
  std::vector<std::string> errors;
  ASSERT_TRUE(strings.LoadDirectory(DefaultDataDirectory() / ".." / "locales", &errors));
  std::vector<std::string> sprites;
  for (const BoosterData* d : db.All<BoosterData>()) {
    SCOPED_TRACE(d->AssetName());
    EXPECT_TRUE(d->boosterItem.IsSet());
    EXPECT_NE(engine::ui::SpriteRegistry::Shared().Find(d->boosterSprite), nullptr);
    sprites.push_back(d->boosterSprite);
    for (const engine::LocalizedString& s : {d->boosterName, d->boosterDescription}) {
      const std::string en = strings.Resolve("en", s.table, s.key);
      const std::string ru = strings.Resolve("ru", s.table, s.key);
      // A text equal to its own key counts as untranslated, and so does a Russian text that merely
      // repeats the English one.
      EXPECT_NE(en, s.key);
      EXPECT_NE(ru, en) << "translated";
    }
  }
  // adjacent_find compares neighbours only, so equal names have to be sorted next to each other
  // first.
  std::sort(sprites.begin(), sprites.end());
  EXPECT_EQ(std::adjacent_find(sprites.begin(), sprites.end()), sprites.end()) << "each its own icon";
}

TEST(BoosterData, MalformedBoostersNameFileAndField) {
  engine::Engine e;
  LoadSprites();
  engine::AssetLoader loader;
  ConfigureDataLoader(loader);
  engine::LogCapture quiet;
  // One file carries four separate mistakes: boosterName is left out, the sprite and the item name
  // nothing known, and the duration is too short. All four must be reported from a single load, so
  // the loader may not stop at the first.
  auto result = loader.LoadTexts({{"Boosters/Broken.json", R"({
    "kind": "Data/Boosters/ContiniousBooster",
    "boosterDescription": { "table": "Boosters", "key": "GasMaskDescription" },
    "boosterSprite": "no_such_sprite",
    "boosterType": "X2_Likes",
    "boosterItem": "NoSuchButton",
    "boosterDuration": 10
  })"}});
  const std::string errors = Joined(result.errors);
  EXPECT_NE(errors.find("Boosters/Broken.json: boosterName: missing"), std::string::npos) << errors;
  EXPECT_NE(errors.find("Boosters/Broken.json: boosterSprite"), std::string::npos) << errors;
  EXPECT_NE(errors.find("Boosters/Broken.json: boosterItem"), std::string::npos) << errors;
  // A value outside the range is a warning and not an error, so it is looked for in the other
  // list.
  EXPECT_NE(Joined(result.warnings).find("Boosters/Broken.json: boosterDuration"), std::string::npos)
      << "below its editor range";
}

TEST(BoosterData, SceneTakesTheShippedBoostersAndReportsWhatIsMissing) {
  engine::Engine e;
  Scenes::RegisterAll();
  auto& ui = engine::ui::RectTransform::Create("UI");
  {
    // This build needs the shared database still empty, so it has to come before LoadGameData. The
    // capture ends with the block, and its expected warning stays out of the zero count below.
    engine::LogCapture log;
    Scenes::BuildBoosterUi(ui, engine::AssetDatabase::Shared(), Scenes::SceneCheck("Home"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Scene Home: UI/Boosters: _configs is missing")) << "no data loaded";
  }
  ASSERT_TRUE(LoadGameData(DefaultDataDirectory()).empty());
  // A second root gives the second build its own paths; under "UI" the lookups below could find
  // objects of the first build.
  auto& ui2 = engine::ui::RectTransform::Create("UI2");
  engine::LogCapture log;
  Scenes::BoosterUi built = Scenes::BuildBoosterUi(ui2, engine::AssetDatabase::Shared(), Scenes::SceneCheck("Home"));
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
  EXPECT_NE(built.giver->_configs, nullptr);
  EXPECT_EQ(built.giver->_consumableBoosters.size(), 2u);
  EXPECT_EQ(built.giver->_continiousBoosters.size(), 3u);
  for (const char* path : {"UI2/Boosters/Offers", "UI2/Boosters/Active", "UI2/BoosterOffer/Claim", "UI2/BoosterOffer/Refuse"})
    EXPECT_NE(e.Find(path), nullptr) << path;
  EXPECT_FALSE(built.panel->Owner().ActiveSelf()) << "hidden until an offer is opened";
}
