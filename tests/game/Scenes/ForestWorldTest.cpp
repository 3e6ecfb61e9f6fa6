// The forest's rods: the shop's four rods and the rod the character holds, which sets the curve
// of the fish draw.
#include "Scenes/ForestWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CodeBase/Counters/Counter.h"
#include "CodeBase/Fishing/FishingRod.h"
#include "CodeBase/Fishing/FishingSystem.h"
#include "CodeBase/Infrastructure/GameData.h"
#include "CodeBase/Progress/ItemProgress.h"
#include "CodeBase/Shops/ShopView.h"
#include "Scenes/SceneNames.h"
#include "ServiceRoot.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/localisation/Localization.h"
#include "engine/ui/Screen.h"

using namespace CodeBase;

namespace {

// Loads the locales and game data once per test and leaves the scene to Load(), so that a test can
// change the saved progress before the forest is built from it. `root` is declared after `e`, so
// it is constructed after the engine and destroyed before it.
class ForestWorldTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::ui::Screen::SetSize({1080, 1920});
    Scenes::RegisterAll();
    std::vector<std::string> errors;
    ASSERT_TRUE(engine::Localization::Shared().LoadDirectory(DefaultDataDirectory() / ".." / "locales", &errors));
    ASSERT_TRUE(LoadGameData(DefaultDataDirectory()).empty());
  }
  // The forest afresh, in place of the one built before.
  void Load() {
    // On the first call neither root exists and nothing is destroyed. On later calls the old roots
    // have to go, or the path lookups could find objects of the earlier forest.
    for (const char* sceneRoot : {"World", "UI"})
      if (engine::GameObject* old = e.Find(sceneRoot)) engine::Destroy(old);
    ASSERT_TRUE(e.Scenes().LoadImmediately(Scenes::kForest));
    e.Step(1.0 / 60);
  }
  // Element n tells whether rod n is switched on by its own flag, whatever the state of its
  // parents.
  std::vector<bool> RodsShown() const {
    std::vector<bool> out;
    for (int n = 0; n < 4; ++n) out.push_back(e.Find("World/Character/Rods/" + std::to_string(n))->ActiveSelf());
    return out;
  }
  float Curve() const { return e.Find("World/FishCatch")->GetComponent<FishingSystem>()->Curve(); }

  engine::Engine e;
  testsupport::ServiceRoot root;
};

}  // namespace

TEST_F(ForestWorldTest, FourRodsOfRisingPriceAndThresholdWithTheFirstOwnedByANewRecord) {
  Load();
  auto* shop = e.Find("UI/Rods")->GetComponent<ShopView>();
  ASSERT_NE(shop, nullptr);
  EXPECT_EQ(shop->_category, ItemCategory::FishingRod);
  ASSERT_EQ(shop->_items.size(), 4u);
  EXPECT_TRUE(shop->_items[0]->isDefault);
  EXPECT_EQ(shop->_items[0]->subscribersUnlock, 0);
  // Starts at 1 to compare each rod with the one before it; equal prices or thresholds fail too.
  for (std::size_t n = 1; n < shop->_items.size(); ++n) {
    SCOPED_TRACE(n);
    EXPECT_GT(shop->_items[n]->price, shop->_items[n - 1]->price);
    EXPECT_GT(shop->_items[n]->subscribersUnlock, shop->_items[n - 1]->subscribersUnlock);
    EXPECT_TRUE(shop->_items[n]->overrideAutoPrice);
  }
  const Progress& record = *root.Saves().Progress();
  // Item ids are counted within a category, so the first rod is id 0 together with FishingRod. The
  // record must list it both as purchased and as selected.
  const ItemProgress first{0, ItemCategory::FishingRod};
  EXPECT_NE(std::find(record.purchasedItems.begin(), record.purchasedItems.end(), first), record.purchasedItems.end());
  EXPECT_NE(std::find(record.selectedItems.begin(), record.selectedItems.end(), first), record.selectedItems.end());
  for (const char* path : {"UI/Rods/Buy", "UI/Rods/Close", "UI/Rods/List"}) EXPECT_NE(e.Find(path), nullptr) << path;

  Counter money(0), coins(0);
  // The rows under List are looked up only after the shop has been given its counters and the
  // progress record.
  shop->Construct(money, coins, root.Saves().Progress(), nullptr);
  for (int n = 0; n < 4; ++n) EXPECT_NE(e.Find("UI/Rods/List/" + std::to_string(n)), nullptr) << n;
}

TEST_F(ForestWorldTest, TheHeldRodIsTheSelectedOneAndSetsTheDrawsCurve) {
  // The expected curve is that of the selected rod: selecting rod 2 shows only the third object
  // and gives a curve of 2. The curve falls from 4 for the first rod to 1 for the last.
  struct Case {
    int selected;
    std::vector<bool> shown;
    float curve;
  } cases[] = {
      {0, {true, false, false, false}, 4},
      {2, {false, false, true, false}, 2},
      {3, {false, false, false, true}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.selected);
    // Rewrites the rod entry already in the record and adds none. It has to come before Load(),
    // since the forest is built with the selection found there.
    for (ItemProgress& item : root.Saves().Progress()->selectedItems)
      if (item.category == ItemCategory::FishingRod) item.id = c.selected;
    Load();
    for (int n = 0; n < 4; ++n) {
      auto* rod = e.Find("World/Character/Rods/" + std::to_string(n))->GetComponent<FishingRod>();
      ASSERT_NE(rod, nullptr);
      // Each rod keeps its own curve whether it is shown or not; the selection decides only which
      // of them the fishing system reports.
      EXPECT_FLOAT_EQ(rod->_curve, Scenes::kRodCurves[n]);
    }
    EXPECT_EQ(RodsShown(), c.shown);
    EXPECT_FLOAT_EQ(Curve(), c.curve);
  }
}
