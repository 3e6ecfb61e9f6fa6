// Scene assembly reports each reference it cannot set in one form, and counts it.
#include <gtest/gtest.h>

#include "Scenes/SceneCheck.h"
#include "Scenes/SceneNames.h"
#include "engine/Engine.h"
#include "engine/Log.h"

namespace {

// Assembles the scenes with an empty database and compares the complete list of reports, in order.
// It then calls SceneCheck directly on a small hierarchy to see its path format and its return
// values.
TEST(SceneCheck, MissingReferencesAreReportedWithSceneObjectPathAndField) {
  // With no data assets loaded: each content scene's comments feed lacks its viewers, its map
  // three, its shops their lists, its booster giver two, its level-up animation one, its purchases
  // panel five and its challenge two; home's three stunt games their balance; the forest's
  // catalogue its fish; the start-up scene two.
  engine::Engine e;
  Scenes::RegisterAll();
  engine::LogCapture log;
  // The three are Forest, Home and Startup, and their reports come in that order.
  EXPECT_EQ(e.Scenes().AssembleAllForCheck(), 3);
  // The sum is 17 for the forest, 19 for home and 2 for start-up. A new required reference in a
  // content scene raises this number and needs its own line in the expected list.
  EXPECT_EQ(e.Scenes().MissingReferences(), 38);
  std::vector<std::string> warnings;
  // Only the reports (without string tables, the scenes' labels also warn about their keys).
  for (const engine::LogLine& l : log.Lines())
    if (l.level == engine::LogLevel::Warning && l.text.rfind("Scene ", 0) == 0) warnings.push_back(l.text);
  // Filled in the order in which the scenes are assembled, since the comparison at the end is by
  // position. A change in a scene's build order therefore means moving lines here, even when the
  // texts stay the same.
  std::vector<std::string> expected;
  // The level-up pop-up is built after the scene's panels and flights.
  const std::string levelUp = "UI/LevelUp/Card: animation is missing: no Animations/LevelUpPopup asset; the pop-up appears without it";
  for (const char* scene : {"Forest", "Home"}) {
    expected.push_back(std::string("Scene ") + scene + ": UI/Comments: _commentDatabase is missing: no " +
                       (std::string(scene) == "Forest" ? "Comments/ForestCommentDatabase" : "Comments/CommentDatabase") +
                       " asset is loaded");
    // The shops differ from scene to scene, but in both they are built between the comments feed
    // and the map, so their lines have to be added at this point of the loop.
    if (std::string(scene) == "Forest") {
      expected.push_back("Scene Forest: UI/Bloggers: _items is missing: no Shop/Bloggers asset; the shop stays empty");
      expected.push_back("Scene Forest: UI/Rods: _items is missing: no Shop/Rods asset; the shop stays empty");
      expected.push_back("Scene Forest: UI/Catalogue: _fishDatabase is missing: no fish are loaded; the catalogue is empty");
    }
    if (std::string(scene) == "Home") {
      expected.push_back("Scene Home: UI/Bloggers: _items is missing: no Shop/Bloggers asset; the shop stays empty");
      expected.push_back("Scene Home: UI/House: _items is missing: no Shop/House asset; the shop stays empty");
    }
    const std::string prefix = std::string("Scene ") + scene + ": UI/Map/";
    expected.push_back(prefix + "Home: _markerData is missing: no Map/Home asset; the marker stays locked");
    expected.push_back(prefix + "Forest: _markerData is missing: no Map/Forest asset; the marker stays locked");
    expected.push_back(prefix + "UnlockPopup: animation is missing: no Animations/UnlockPopup asset; the pop-up stays hidden");
    const std::string in = std::string("Scene ") + scene + ": ";
    expected.push_back(in + "UI/Boosters: _configs is missing: no Data/Boosters/Configs asset; no booster is offered");
    expected.push_back(in + "UI/Boosters: _consumableBoosters is missing: no booster assets; no booster is offered");
    const std::string purchases = std::string("Scene ") + scene + ": UI/Purchases: ";
    // One report for each entry, money before coins and then the changers by rising price. An
    // entry that is left out does not keep the others from being tried.
    for (const char* name : {"RewardedMoney", "RewardedCoins"})
      expected.push_back(purchases + "_rewardedData is missing: no Purchases/" + name + " asset; the entry is left out");
    for (const char* name : {"Changer10", "Changer50", "Changer200"})
      expected.push_back(purchases + "_moneyData is missing: no Purchases/" + name + " asset; the entry is left out");
    // The forest's remaining lines have to be added inside the loop, because all of Home's reports
    // come after them. In the forest the level-up pop-up comes before the fishing slider and the
    // challenge.
    if (std::string(scene) == "Forest") {
      expected.push_back(in + levelUp);
      expected.push_back(
          "Scene Forest: UI/Play/Area/Fishing: config is missing: no Scoring/FishingSliderConfig asset; the slider neither "
          "moves nor scores");
      expected.push_back(
          "Scene Forest: World/Challenges: _default is missing: no default challenge; the scene starts without one");
    }
  }
  // Home is the last scene of the loop, so its remaining lines can simply follow it. Here the
  // order differs from the forest's: the stunt games come first, then the challenge, and the
  // level-up pop-up last.
  expected.push_back(
      "Scene Home: UI/Play/Area/Spaghetti: config is missing: no Scoring/VerticalSliderConfig asset; the slider scores "
      "nothing");
  expected.push_back(
      "Scene Home: UI/Play/Area/ForceSlider: config is missing: no Scoring/ForceSliderConfig asset; the meter scores "
      "nothing");
  expected.push_back("Scene Home: UI/Play/Area/Rhythm: config is missing: no Rhythm/GuitarConfigs asset; the lanes stay still");
  expected.push_back("Scene Home: UI/Play/Area/SwipeArrows: config is missing: no Swipes/SwipeArrowsConfig asset; no arrow comes");
  expected.push_back("Scene Home: World/Challenges: _default is missing: no default challenge; the scene starts without one");
  expected.push_back("Scene Home: " + levelUp);
  for (const char* line : {
      "Scene Startup: Bootstrap: _globalConfigs is missing: no Data/GlobalConfigs asset is loaded",
      "Scene Startup: Bootstrap/AudioPooler: clips is missing: no Audio/AudioPoolerData asset is loaded; the game is "
      "silent"})
    expected.push_back(line);
  // Compares whole lists, so a report that is lost, added, repeated or out of place fails, which
  // the count alone would not show.
  EXPECT_EQ(warnings, expected);

  Scenes::SceneCheck check("Home");
  // The innermost call runs first, so World is made, then Room under it, then Slot. The path in
  // the report names them from the root down: World/Room/Slot.
  engine::GameObject& slot = engine::GameObject::Create("Slot", &engine::GameObject::Create("Room", &engine::GameObject::Create("World")));
  const int* none = nullptr;
  const int value = 1;
  // A null pointer gives false and a report, so the caller can skip the part that needs the
  // reference; a set pointer gives true and leaves the count alone.
  EXPECT_FALSE(check.Require(none, slot, "_item"));
  EXPECT_TRUE(check.Require(&value, slot, "_item"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Scene Home: World/Room/Slot: _item is missing"));
  // One more than the 38 above: of the two calls only the null one counted. This check was made by
  // hand, yet its report lands in the same total that the engine's scenes return.
  EXPECT_EQ(e.Scenes().MissingReferences(), 39);
}

}  // namespace
