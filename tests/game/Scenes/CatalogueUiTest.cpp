// The forest's fish screens as the scene builds them and its controller constructs them: the
// catalogue over the shipped fish and the new-fish pop-up, found by the paths scripts use.
#include "Scenes/CatalogueUi.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "CodeBase/Fishing/FishData.h"
#include "CodeBase/Fishing/FishItem.h"
#include "CodeBase/Fishing/FishingView.h"
#include "CodeBase/Fishing/NewFishPanel.h"
#include "CodeBase/Infrastructure/GameData.h"
#include "CodeBase/Menu/Forest_Ui_Controller.h"
#include "Scenes/SceneNames.h"
#include "ServiceRoot.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/localisation/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"

using namespace CodeBase;

namespace {

// Keeps what follows the last slash. Without a slash rfind gives npos, and adding 1 wraps to 0, so
// the whole name is returned.
std::string FileName(const FishData& fish) { return fish.AssetName().substr(fish.AssetName().rfind('/') + 1); }

engine::Vec2 Centre(const engine::GameObject& obj) {
  // Corners 0 and 2 lie diagonally opposite, so their average is the middle of the rectangle.
  const auto corners = obj.GetComponent<engine::ui::RectTransform>()->GetWorldCorners();
  return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
}

// Loads the forest scene over the shipped data for each test. The order in SetUp matters: texts
// and fish must be in place before the scene is loaded, because its controller builds the
// catalogue from them during the load.
class CatalogueUiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::ui::Screen::SetSize({1080, 1920});
    Scenes::RegisterAll();
    std::vector<std::string> errors;
    ASSERT_TRUE(engine::Localization::Shared().LoadDirectory(DefaultDataDirectory() / ".." / "locales", &errors));
    ASSERT_TRUE(LoadGameData(DefaultDataDirectory()).empty());
    fish = engine::AssetDatabase::Shared().All<FishData>();
    // The tests index the first two fish, and a third guarantees at least one entry that is still
    // unknown.
    ASSERT_GE(fish.size(), 3u);
    // Runs once the fish are known and before the scene exists, the one point where a derived
    // fixture can change the saved progress in time for the controller to read it.
    BeforeLoad();
    engine::LogCapture log;
    ASSERT_TRUE(e.Scenes().LoadImmediately(Scenes::kForest));
    // Only log lines that start with "Scene " and mention the catalogue fail the test. Messages
    // about other parts of the scene are let through.
    for (const auto& line : log.Lines())
      if (line.text.rfind("Scene ", 0) == 0 && line.text.find("Catalogue") != std::string::npos) ADD_FAILURE() << line.text;
  }

  virtual void BeforeLoad() {}

  // Declared before the service root and so destroyed after it.
  engine::Engine e;
  testsupport::ServiceRoot root;
  std::vector<const FishData*> fish;
};

// The scene's controller builds the catalogue from a record that holds the first shipped fish.
class CatalogueUiWithCatchTest : public CatalogueUiTest {
 protected:
  void BeforeLoad() override { root.Saves().Progress()->caughtFish = {fish[0]->guid}; }
};

}  // namespace

// The flags are each object's own, whatever its parents are. A tab inside the hidden catalogue is
// therefore expected to be active itself, and becomes visible as soon as the panel opens.
TEST_F(CatalogueUiTest, EveryPathScriptsUseIsThere) {
  struct Case {
    const char* path;
    bool activeSelf;
  } cases[] = {
      {"UI/Catalogue", false},          {"UI/Catalogue/Tabs/Simple", true}, {"UI/Catalogue/Tabs/Rare", true},
      {"UI/Catalogue/Tabs/Mythical", true}, {"UI/Catalogue/Close", true},  {"UI/NewFish", false},
      {"UI/NewFish/Claim", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    engine::GameObject* obj = e.Find(c.path);
    ASSERT_NE(obj, nullptr);
    EXPECT_EQ(obj->ActiveSelf(), c.activeSelf);
  }
  EXPECT_NE(e.Find("UI/Catalogue")->GetComponent<FishingView>(), nullptr);
  EXPECT_NE(e.Find("UI/NewFish")->GetComponent<NewFishPanel>(), nullptr);
  for (const char* button : {"UI/Catalogue/Tabs/Simple", "UI/Catalogue/Close", "UI/NewFish/Claim"})
    EXPECT_NE(e.Find(button)->GetComponent<engine::ui::Button>(), nullptr) << button;
  // The claim lies where the forest's scripts press it.
  const engine::Vec2 claim = Centre(*e.Find("UI/NewFish/Claim"));
  // 540 is the middle of the 1080 wide screen. Moving the button breaks scripts that press at this
  // point.
  EXPECT_FLOAT_EQ(claim.x, 540);
  EXPECT_FLOAT_EQ(claim.y, 700);
  EXPECT_EQ(e.Find("UI/Catalogue/Tabs/Rare/Label")->GetComponent<engine::ui::Text>()->text, "Rare");
}

TEST_F(CatalogueUiWithCatchTest, EntriesShowCaughtFishByNameAndTheOthersAsUnknown) {
  const FishData* caught = fish[0];
  const FishData* later = fish[1];
  auto* view = e.Find("UI/Catalogue")->GetComponent<FishingView>();
  // The first fish comes from the saved record and the second from this event after the load, so
  // both ways of revealing an entry are covered.
  e.Find("SceneController")->GetComponent<Forest_Ui_Controller>()->onFish.Raise(later->guid);

  std::map<RarityType, int> perGroup;
  for (const FishData* f : fish) {
    SCOPED_TRACE(FileName(*f));
    engine::GameObject* name = e.Find("UI/Catalogue/" + FileName(*f) + "/Name");
    ASSERT_NE(name, nullptr);
    const std::string expected = f == caught || f == later ? f->fishName.GetLocalizedString() : "???";
    EXPECT_EQ(name->GetComponent<engine::ui::Text>()->text, expected);
    // The limits are inclusive and tested from the lowest up: a rarity equal to kSimpleRarityMax
    // is Simple, and one just above it is Rare as long as it does not pass kRareRarityMax.
    const RarityType group = f->rarity <= Scenes::kSimpleRarityMax ? RarityType::Simple
                             : f->rarity <= Scenes::kRareRarityMax ? RarityType::Rare
                                                                     : RarityType::Mythical;
    ++perGroup[group];
    // The parent of the name label is the entry. Simple is the tab selected at the start, so the
    // entries of the other groups are switched off.
    EXPECT_EQ(name->Parent()->ActiveSelf(), group == RarityType::Simple);
  }
  // Every shipped fish once, each in the tab of its rarity, rising rarity within a tab.
  EXPECT_EQ(view->AllFishes().size(), fish.size());
  // The total above catches a fish listed twice or left out, and the size of each group catches
  // one put in the wrong tab. Fish of equal rarity may stand in either order.
  for (const FishRarityGroup& group : view->_fishDatabase) {
    EXPECT_EQ(static_cast<int>(group.fishes.size()), perGroup[group.rarityType]);
    for (std::size_t i = 1; i < group.fishes.size(); ++i) EXPECT_LE(group.fishes[i - 1]->rarity, group.fishes[i]->rarity);
  }
  // No tab may be empty, or the checks on it would pass without testing anything.
  EXPECT_GT(perGroup[RarityType::Simple], 0);
  EXPECT_GT(perGroup[RarityType::Rare], 0);
  EXPECT_GT(perGroup[RarityType::Mythical], 0);
}

TEST_F(CatalogueUiTest, ShownEntriesSitInRowsInsideTheCard) {
  auto* view = e.Find("UI/Catalogue")->GetComponent<FishingView>();
  view->Show();
  for (RarityType type : {RarityType::Simple, RarityType::Rare, RarityType::Mythical}) {
    // Each group is selected before it is measured, so its entries are the ones on show.
    view->SelectGroup(type);
    std::vector<engine::Vec2> centres;
    for (const auto& item : *view->ItemsOf(type)) centres.push_back(Centre(item->Owner()));
    for (std::size_t i = 0; i < centres.size(); ++i) {
      // The sides are symmetric about the middle of the screen: 540 - 468 = 72 and 540 + 468 =
      // 1008. Only centres are tested, so an entry's edge may still reach past these limits.
      EXPECT_GT(centres[i].x, 72);
      EXPECT_LT(centres[i].x, 1008);
      EXPECT_LT(centres[i].y, 1300);  // below the tabs
      EXPECT_GT(centres[i].y, 320);   // above the card's bottom
      // Comparing with earlier entries only covers each pair once. It catches entries laid on the
      // same spot, not partial overlaps.
      for (std::size_t j = 0; j < i; ++j)
        EXPECT_FALSE(centres[i] == centres[j]) << "entries " << i << " and " << j << " overlap";
    }
  }
}
