// The shipped shops: every list loads, every item has its object in the home scene, item 0 of
// every list is the free default, and every name reads in English and in Russian.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "CodeBase/Infrastructure/GameData.h"
#include "CodeBase/Shops/CategoryShopView.h"
#include "CodeBase/Shops/ItemActivator.h"
#include "CodeBase/Shops/ShopData.h"
#include "CodeBase/Shops/ShopView.h"
#include "Lines.h"
#include "Scenes/SceneNames.h"
#include "Scenes/ShopUi.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Prefab.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/localisation/Localization.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteRegistry.h"

using namespace CodeBase;

namespace {

// Loads the string tables and the shipped data for each test but no scene, so the tests that look
// only at data or at a prefab stay independent of scene building.
class ShopContent : public ::testing::Test {
 public:
  ShopContent() {
    std::vector<std::string> errors;
    strings.LoadDirectory(std::filesystem::path(BLOGGER_TEST_ASSETS_DIR) / "locales", &errors);
    // EXPECT and not ASSERT, because gtest's fatal checks return from the function and cannot be
    // used in a constructor. The joined lines are printed so that a failure names the broken file.
    EXPECT_TRUE(errors.empty()) << testsupport::Joined(errors);
    const auto loadErrors = LoadGameData(DefaultDataDirectory());
    EXPECT_TRUE(loadErrors.empty()) << testsupport::Joined(loadErrors);
  }
  engine::LogCapture log;
  engine::Engine e;
  engine::Localization strings;
};

}  // namespace

TEST_F(ShopContent, EveryShippedListIsCompleteAndNamedInBothLanguages) {
  const engine::AssetDatabase& data = engine::AssetDatabase::Shared();
  const auto* bloggers = data.Get<ShopData>("Shop/Bloggers");
  const auto* house = data.Get<ShopData>("Shop/House");
  ASSERT_NE(bloggers, nullptr);
  ASSERT_NE(house, nullptr);
  ASSERT_EQ(bloggers->_categories.size(), 1u);
  EXPECT_EQ(bloggers->_categories[0].category, ItemCategory::Skin);
  EXPECT_EQ(bloggers->_categories[0]._items.size(), 6u);
  std::vector<ItemCategory> tabs;
  for (const ShopCategory& c : house->_categories) tabs.push_back(c.category);
  // Compares the order as well as the set, so moving a category in the house list fails here.
  EXPECT_EQ(tabs, (std::vector<ItemCategory>{ItemCategory::Floor, ItemCategory::Wall, ItemCategory::Wardrobe,
                                             ItemCategory::Shelf, ItemCategory::Chair, ItemCategory::Table,
                                             ItemCategory::Lamp, ItemCategory::Carpet, ItemCategory::Comp}));
  for (const ShopData* shop : {bloggers, house})
    for (const ShopCategory& c : shop->_categories) {
      SCOPED_TRACE(std::string(ItemCategoryName(c.category)));
      // Has to stop the test when it fails, since the next line reads item 0.
      ASSERT_GE(c._items.size(), 4u);
      const ItemData& first = *c._items[0];
      EXPECT_TRUE(first.isDefault);
      // The default item needs its own price instead of a computed one, and a threshold of 0, so
      // that a new player has it from the start.
      EXPECT_TRUE(first.overrideAutoPrice);
      EXPECT_EQ(first.subscribersUnlock, 0);
      for (const ItemData* item : c._items) {
        ASSERT_NE(item, nullptr);
        SCOPED_TRACE(item->AssetName());
        EXPECT_NE(engine::ui::SpriteRegistry::Shared().Find(item->icon), nullptr);
        // Looks the key up in each language by its code, without changing the selected one, so a
        // name that exists only in English fails under "ru".
        for (const char* code : {"en", "ru"})
          EXPECT_NE(strings.Lookup(code, item->nameLocalized.table, item->nameLocalized.key), nullptr) << code;
      }
    }
}

// Ties the data to the scene: the house list and the room's slots are written in different places
// and have to agree in names, category and number of items.
TEST_F(ShopContent, TheHomeSceneHasAnObjectForEveryItem) {
  Scenes::RegisterAll();
  ASSERT_TRUE(e.Scenes().LoadImmediately(Scenes::kHome));
  e.Step(1.0 / 60);
  const engine::AssetDatabase& data = engine::AssetDatabase::Shared();
  auto* house = e.Find("UI/House")->GetComponent<CategoryShopView>();
  auto* bloggers = e.Find("UI/Bloggers")->GetComponent<ShopView>();
  ASSERT_NE(house, nullptr);
  ASSERT_NE(bloggers, nullptr);
  for (const ShopCategory& c : data.Get<ShopData>("Shop/House")->_categories) {
    const std::string name(ItemCategoryName(c.category));
    SCOPED_TRACE(name);
    engine::GameObject* slot = e.Find("World/Room/" + name);
    ASSERT_NE(slot, nullptr);
    auto* activator = slot->GetComponent<ItemActivator>();
    ASSERT_NE(activator, nullptr);
    // The slot must listen to the house shop and to its own category. With another category it
    // would follow the choices made in a different tab.
    EXPECT_EQ(activator->_shop.Get(), house);
    EXPECT_EQ(activator->_category, c.category);
    // Items and children are matched by position, so a list that grows without a new object in the
    // slot fails here.
    EXPECT_EQ(slot->ChildCount(), c._items.size());
    EXPECT_TRUE(slot->Child(0).ActiveSelf()) << "a new record shows item 0";
    EXPECT_NE(e.Find("UI/House/Tabs/" + name), nullptr);
    // Goes through the inactive children too, so a wrong sprite name is found even on an item that
    // is not shown.
    for (std::size_t n = 0; n < slot->ChildCount(); ++n)
      for (auto* r : slot->Child(n).GetComponentsInChildren<engine::SpriteRenderer>(true))
        EXPECT_NE(engine::ui::SpriteRegistry::Shared().Find(r->sprite), nullptr) << r->sprite;
  }
  engine::GameObject* skins = e.Find("World/Character/Skins");
  ASSERT_NE(skins, nullptr);
  // The skins are not part of the room and have only one category, so they are checked apart from
  // the loop, against the blogger shop.
  EXPECT_EQ(skins->ChildCount(), data.Get<ShopData>("Shop/Bloggers")->_categories[0]._items.size());
  EXPECT_EQ(skins->GetComponent<ItemActivator>()->_shop.Get(), bloggers);
  // Skin 3 serves as a sample of the build: the head and arms hang under Body and move with it,
  // while the legs stand beside it.
  for (const char* part : {"Body", "Body/Head", "Body/ArmLeft", "Body/ArmRight", "LegLeft", "LegRight"})
    EXPECT_NE(skins->Find(std::string("3/") + part), nullptr) << part;
  for (const char* path : {"UI/Bloggers/List", "UI/Bloggers/Buy", "UI/Bloggers/Close", "UI/Bloggers/Name", "UI/House/List",
                           "UI/House/Buy", "UI/House/Close", "UI/House/Name"})
    EXPECT_NE(e.Find(path), nullptr) << path;
  EXPECT_FALSE(e.Find("UI/House")->ActiveSelf()) << "the shops wait for their controller";
}

// An entry's lock and price pills keep the number's box right of the icon, so a threshold such as
// "22.13K" is not drawn over the subscriber icon.
TEST_F(ShopContent, PillNumbersSitRightOfTheirIcons) {
  // The entry is made from its prefab with no parent and no scene, so the positions come from the
  // prefab's own layout.
  engine::GameObject* entry = engine::InstantiateObject(Scenes::ShopEntryPrefab(engine::Color{1, 1, 1, 1}), nullptr);
  ASSERT_NE(entry, nullptr);
  // Corner 0 gives the left edge and corner 2 the right one, as they lie at opposite ends of the
  // rectangle.
  const auto left = [](engine::GameObject* o) { return o->GetComponent<engine::ui::RectTransform>()->GetWorldCorners()[0].x; };
  const auto right = [](engine::GameObject* o) { return o->GetComponent<engine::ui::RectTransform>()->GetWorldCorners()[2].x; };
  for (const char* pill : {"Lock", "PricePanel"}) {
    SCOPED_TRACE(pill);
    engine::GameObject* p = entry->Find(pill);
    ASSERT_NE(p, nullptr);
    engine::GameObject* icon = p->Find("Icon");
    // The number's object has its own name in each pill: Subscribers under Lock, Price under
    // PricePanel.
    engine::GameObject* number = p->Find(std::string(pill) == "Lock" ? "Subscribers" : "Price");
    ASSERT_TRUE(icon && number);
    EXPECT_LE(right(icon), left(number));
    // The number also has to end inside the pill, so room cannot be gained by letting it stick out
    // on the right.
    EXPECT_LE(right(number), right(p));
    // 150 / 6 gives 25 units for each character, about 0.69 of the 36 px font size.
    EXPECT_GE(right(number) - left(number), 150) << "room for six characters of 36 px";
  }
}
