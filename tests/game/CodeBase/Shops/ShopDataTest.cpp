/*
 * Checks how shop JSON becomes typed item and category data, and which inputs are refused or
 * merely warned about. The fixture prepares sprites and a string table; Load then builds a fresh
 * loader, adds the balancing file and parses in-memory texts, so a test supplies just its own few
 * files. Results come back as assets with separate error and warning lists, which the tests search
 * by text fragment.
 */
#include "CodeBase/Shops/ShopData.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "CodeBase/Infrastructure/GameData.h"
#include "CodeBase/Shops/ItemData.h"
#include "Lines.h"
#include "TempDir.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/assets/AssetLoader.h"
#include "engine/localisation/Localization.h"

using namespace CodeBase;
using testsupport::Joined;

namespace {

class ShopDataTest : public ::testing::Test {
 public:
  ShopDataTest() {
    LoadSprites();
    engine::StringTables en;
    en.tables["Shop"] = {{"Oak", "Oak"}, {"Pine", "Pine"}};
    strings.AddLocale({"en", "en-US", "English"}, en);
  }
  // Takes the list by value because it appends GlobalConfigs.json, so the const case tables passed
  // in stay unchanged. The first string of a pair is a path that also names the asset:
  // Shop/Oak.json is fetched as Shop/Oak.
  engine::AssetLoadResult Load(std::vector<std::pair<std::string, std::string>> files) {
    engine::AssetLoader loader;
    ConfigureDataLoader(loader, strings);
    // Start-up needs the balancing data; the shipped one serves.
    files.emplace_back("GlobalConfigs.json",
                       testsupport::ReadFileText(std::filesystem::path(BLOGGER_TEST_ASSETS_DIR) / "data" / "GlobalConfigs.json"));
    return loader.LoadTexts(files);
  }
  // Pastes `extra` into a valid item as raw JSON, so it must be comma-separated members with no
  // comma at either end. An empty string adds nothing; `"price": -5` becomes a fourth member after
  // the name.
  static std::string Item(const std::string& extra) {
    return R"({"kind": "Data/ShopItem", "icon": "icon_coin", "nameLocalized": {"table": "Shop", "key": "Oak"})" +
           (extra.empty() ? std::string() : ", " + extra) + "}";
  }
  // Matches a fragment, so a case can pin the file and field while the rest of the message, such
  // as what follows "no asset named", stays free.
  static bool Has(const std::vector<std::string>& lines, const std::string& fragment) {
    for (const auto& l : lines)
      if (l.find(fragment) != std::string::npos) return true;
    return false;
  }

  engine::Engine e;
  engine::Localization strings;
  engine::LogCapture log;
};

}  // namespace

TEST_F(ShopDataTest, ReadsItemsByTheirFolderPathIntoTheShopsLists) {
  // Oak sets the optional fields and Pine leaves nearly all of them out, so one load covers read
  // values and defaults. One category is given by name, the other by number: 2 is Wall.
  auto result = Load({{"Shop/House/Floor/Oak.json", Item(R"("price": 120, "priceType": "Coin", "subscribersUnlock": 40,
                        "bgSprite": "card", "isNew": true, "isDefault": true)")},
                      {"Shop/House/Floor/Pine.json", Item(R"("overrideAutoPrice": false)")},
                      {"Shop/House.json", R"({"kind": "Shop/ShopData", "_categories": [
                          {"category": "Floor", "_items": ["Shop/House/Floor/Oak", "Shop/House/Floor/Pine"]},
                          {"category": 2, "_items": []}]})"}});
  ASSERT_TRUE(result.Ok()) << Joined(result.errors);
  EXPECT_TRUE(result.warnings.empty()) << Joined(result.warnings);
  const auto* oak = result.assets->Get<ItemData>("Shop/House/Floor/Oak");
  ASSERT_NE(oak, nullptr);
  EXPECT_EQ(oak->price, 120);
  EXPECT_EQ(oak->priceType, PriceType::Coin);
  EXPECT_EQ(oak->subscribersUnlock, 40);
  EXPECT_EQ(oak->icon, "icon_coin");
  EXPECT_EQ(oak->bgSprite, "card");
  EXPECT_EQ(oak->nameLocalized, (engine::LocalizedString{"Shop", "Oak"}));
  EXPECT_TRUE(oak->overrideAutoPrice) << "own values unless the file says otherwise";
  EXPECT_TRUE(oak->isNew);
  EXPECT_TRUE(oak->isDefault);
  const auto* pine = result.assets->Get<ItemData>("Shop/House/Floor/Pine");
  EXPECT_FALSE(pine->overrideAutoPrice);
  EXPECT_FALSE(pine->isNew);
  const auto* house = result.assets->Get<ShopData>("Shop/House");
  ASSERT_NE(house, nullptr);
  ASSERT_EQ(house->_categories.size(), 2u);
  // Compares pointers: the list must refer to the very objects Get returns, in file order, not to
  // copies.
  EXPECT_EQ(house->_categories[0]._items, (std::vector<const ItemData*>{oak, pine}));
  // Wall's item list is empty, yet the category is found; Skin is not listed, so null comes back.
  EXPECT_EQ(house->Find(ItemCategory::Wall), &house->_categories[1]);
  EXPECT_EQ(house->Find(ItemCategory::Skin), nullptr);
}

TEST_F(ShopDataTest, DataThatWouldBuyOrPayForTheWrongItemIsRefused) {
  struct Case {
    const char* name;
    std::vector<std::pair<std::string, std::string>> files;
    std::string error;  // names the file and the field
  };
  const std::string oak = Item("");
  // Indices in the expected paths count from zero: the null is the second of three items, hence
  // _items[1]. In the repeated category 7 is Lamp, so the clash must be caught although one entry
  // uses the name and the other the number.
  const std::vector<Case> cases{
      {"negative own price", {{"Shop/Oak.json", Item(R"("price": -5)")}}, "Shop/Oak.json: price: must not be negative"},
      {"empty slot",
       {{"Shop/Oak.json", oak}, {"S.json", R"({"kind": "Shop/ShopData", "_categories": [{"category": "Skin", "_items": ["Shop/Oak", null, "Shop/Oak"]}]})"}},
       "S.json: _categories[0]._items[1]: an empty slot"},
      {"empty name",
       {{"Shop/Oak.json", oak}, {"S.json", R"({"kind": "Shop/ShopData", "_categories": [{"category": "Skin", "_items": [""]}]})"}},
       "S.json: _categories[0]._items[0]: an empty slot"},
      {"unknown item",
       {{"S.json", R"({"kind": "Shop/ShopData", "_categories": [{"category": "Skin", "_items": ["Shop/Nope"]}]})"}},
       "S.json: _categories[0]._items[0]: no asset named"},
      {"category twice",
       {{"Shop/Oak.json", oak},
        {"S.json", R"({"kind": "Shop/ShopData", "_categories": [{"category": "Lamp", "_items": ["Shop/Oak"]},
                      {"category": "Chair", "_items": []}, {"category": 7, "_items": []}]})"}},
       "S.json: _categories[2].category: Lamp is listed already, at _categories[0]"},
      {"no item list", {{"S.json", R"({"kind": "Shop/ShopData", "_categories": [{"category": "Lamp"}]})"}},
       "S.json: _categories[0]._items: missing"},
      {"no icon", {{"Shop/Oak.json", R"({"kind": "Data/ShopItem"})"}}, "Shop/Oak.json: icon: missing"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto result = Load(c.files);
    EXPECT_FALSE(result.Ok());
    EXPECT_TRUE(Has(result.errors, c.error)) << Joined(result.errors);
  }
}

TEST_F(ShopDataTest, APriceOutsideTheEditorRangeOnlyWarns) {
  // The field that is an error at -5 is a warning at 20, and the value is kept as written, not
  // pulled into the range.
  auto result = Load({{"Shop/Oak.json", Item(R"("price": 20)")}});
  ASSERT_TRUE(result.Ok()) << Joined(result.errors);
  EXPECT_TRUE(Has(result.warnings, "Shop/Oak.json: price")) << Joined(result.warnings);
  EXPECT_EQ(result.assets->Get<ItemData>("Shop/Oak")->price, 20);
}
