/*
 * Checks how a shop builds its entries, opens and switches categories, and reverts a preview on
 * closing, first with tabs and then with a single category. A test fills the tabs or items, calls
 * Construct, which builds the entries and opens the first category, and then presses buttons as a
 * player would. Results come from the fixture's trace, the tab sprites and the active state of
 * entries. Reading the trace also empties it, so an expectation covers the events since the last
 * read.
 */
#include "CodeBase/Shops/CategoryShopView.h"

#include <gtest/gtest.h>

#include "CodeBase/Shops/ShopFixture.h"
#include "CodeBase/Shops/ShopView.h"

using namespace CodeBase;
using testsupport::Item;
using testsupport::OwnItem;

namespace {

// Tabs hold plain pointers to item data that the fixture's `items` owns, so an item has to be
// stored there before a tab refers to it.
class TabbedShop : public testsupport::ShopScene<CategoryShopView> {
 public:
  TabbedShop() {
    shop->_normalCategory = "tab_normal";
    shop->_activeCategory = "tab_active";
  }
  // A tab over `list`, with a button whose image starts with the authored sprite.
  void AddTab(ItemCategory category, std::vector<const ItemData*> list, bool withButton = true) {
    ShopCategory tab;
    tab.category = category;
    tab._items = std::move(list);
    if (withButton) {
      auto& obj = engine::ui::RectTransform::Create(testsupport::CategoryText(category), *canvas).Owner();
      auto& button = obj.AddComponent<engine::ui::Button>();
      auto& image = obj.AddComponent<engine::ui::Image>();
      // A third sprite name, unlike tab_normal and tab_active, lets a test tell a tab that was
      // never refreshed from one that was.
      image.sprite = "authored";
      button.targetImage = &image;
      tab.categoryButton = &button;
    }
    shop->_categories.push_back(tab);
  }
  void Press(ItemCategory category) {
    // The button pointer is followed without a check, so the pressed tab must have been added with
    // a button; TabSprite needs the same.
    for (const ShopCategory& tab : shop->_categories)
      if (tab.category == category) tab.categoryButton->onClick.Invoke();
  }
  std::string TabSprite(std::size_t i) const { return shop->_categories[i].categoryButton->targetImage->sprite; }
  const ItemData* Own(const std::string& key, bool isDefault = false) {
    items.push_back(OwnItem(key, 10, PriceType::Money, 0, isDefault));
    return items.back().get();
  }
};

}  // namespace

TEST(CategoryShopView, TabPositionsAlternateTheCurrencies) {
  TabbedShop s;
  std::vector<const ItemData*> list;
  list.push_back(s.Own("Zero", true));
  for (int i = 1; i <= 5; ++i) {
    s.items.push_back(Item("Auto" + std::to_string(i)));
    list.push_back(s.items.back().get());
  }
  // Both tabs get the same six items, so a difference comes from the tab's position. An Auto item
  // costs coins when tab index plus item index is even: Auto2 in tab 0, Auto1 in tab 1. Zero
  // brings its own price and stays at Money, though 0 + 0 is even. Auto1 reads M in one tab and C
  // in the other, so the currency belongs to the entry, not to the shared item.
  s.AddTab(ItemCategory::Floor, list);
  s.AddTab(ItemCategory::Wall, list);
  s.Construct();
  auto currencies = [&](ItemCategory c) {
    std::string out;
    for (ShopItem* e : s.shop->Entries(c)) out += e->GetData().priceType == PriceType::Coin ? 'C' : 'M';
    return out;
  };
  EXPECT_EQ(currencies(ItemCategory::Floor), "MMCMCM");
  EXPECT_EQ(currencies(ItemCategory::Wall), "MCMCMC");
  EXPECT_EQ(s.shop->Entries(ItemCategory::Wall)[3]->GetData().price, 30);
}

TEST(CategoryShopView, TabsOpenTheirCategoriesAndRefreshTheirLooks) {
  TabbedShop s;
  s.AddTab(ItemCategory::Floor, {s.Own("Floor0", true), s.Own("Floor1")});
  s.AddTab(ItemCategory::Wall, {s.Own("Wall0", true)});
  s.Construct();
  EXPECT_EQ(s.TakeTrace(), (std::vector<std::string>{"Applied Floor0", "Selected 0 Floor"}));
  EXPECT_EQ(s.TabSprite(0), "tab_active");
  EXPECT_EQ(s.TabSprite(1), "tab_normal");
  s.Press(ItemCategory::Wall);
  EXPECT_EQ(s.TakeTrace(), (std::vector<std::string>{"Applied Wall0", "Selected 0 Wall"}));
  EXPECT_EQ(s.TabSprite(0), "tab_normal");
  EXPECT_EQ(s.TabSprite(1), "tab_active");
  s.Press(ItemCategory::Floor);
  s.Tap(ItemCategory::Floor, 1);
  // Floor1 is not owned, so the tap was a preview; dropping the events so far leaves just the
  // revert for the next check.
  s.TakeTrace();
  s.close->onClick.Invoke();  // the close button reverts the preview like a call of Hide
  EXPECT_EQ(s.TakeTrace(), (std::vector<std::string>{"Selected 0 Floor"}));
  EXPECT_FALSE(s.shop->Owner().ActiveSelf());
}

TEST(CategoryShopView, NoTabsBuildsAndOpensNothing) {
  TabbedShop s;
  s.Construct();
  EXPECT_TRUE(s.TakeTrace().empty());
  EXPECT_EQ(s.shop->_itemsPanel->ChildCount(), 0u);
  // With no category open there is no preview to revert, so Hide must raise nothing.
  s.shop->Hide();
  EXPECT_TRUE(s.TakeTrace().empty());
}

TEST(CategoryShopView, ATabWithoutAButtonOpensOnlyAsTheFirst) {
  {
    // The inner scope ends this scene before the second one is set up, so the two never exist
    // together.
    TabbedShop s;
    s.AddTab(ItemCategory::Floor, {s.Own("Floor0", true)}, false);
    s.AddTab(ItemCategory::Wall, {s.Own("Wall0", true)});
    s.Construct();
    EXPECT_EQ(s.TakeTrace(), (std::vector<std::string>{"Applied Floor0", "Selected 0 Floor"}));
  }
  TabbedShop s;
  s.AddTab(ItemCategory::Wall, {s.Own("Wall0", true)});
  s.AddTab(ItemCategory::Floor, {s.Own("Floor0", true)}, false);
  s.Construct();
  EXPECT_EQ(s.TakeTrace(), (std::vector<std::string>{"Applied Wall0", "Selected 0 Wall"}));
  ASSERT_EQ(s.shop->Entries(ItemCategory::Floor).size(), 1u) << "built all the same";
  EXPECT_FALSE(s.shop->Entries(ItemCategory::Floor)[0]->Owner().ActiveSelf());
  EXPECT_EQ(s.TabSprite(0), "tab_active");
}

TEST(CategoryShopView, AnEmptyCategoryLeavesTheTabsAsAuthored) {
  TabbedShop s;
  s.AddTab(ItemCategory::Floor, {});
  s.AddTab(ItemCategory::Wall, {s.Own("Wall0", true)});
  s.Construct();
  // Opening the empty first tab stops before the events and the sprite change.
  EXPECT_TRUE(s.TakeTrace().empty());
  EXPECT_EQ(s.TabSprite(0), "authored");
  EXPECT_EQ(s.TabSprite(1), "authored");
  s.Press(ItemCategory::Wall);
  EXPECT_EQ(s.TabSprite(0), "tab_normal");
  EXPECT_EQ(s.TabSprite(1), "tab_active");
  // This hides Wall's entries although Wall's tab keeps the active look.
  s.Press(ItemCategory::Floor);
  EXPECT_EQ(s.TabSprite(1), "tab_active") << "opening the empty one refreshes nothing";
  EXPECT_FALSE(s.shop->Entries(ItemCategory::Wall)[0]->Owner().ActiveSelf());
}

TEST(ShopView, BuildsItsOneCategoryAndClosesThroughHide) {
  testsupport::ShopScene<ShopView> s;
  s.items.push_back(OwnItem("Skin0", 0, PriceType::Money, 0, true));
  s.items.push_back(OwnItem("Skin1", 10, PriceType::Coin));
  s.shop->_category = ItemCategory::Skin;
  s.shop->_items = {s.items[0].get(), s.items[1].get()};
  int hides = 0;
  s.bag.Add(s.shop->onHide.Subscribe([&] { ++hides; }));
  s.Construct();
  EXPECT_EQ(s.TakeTrace(), (std::vector<std::string>{"Applied Skin0", "Selected 0 Skin"}));
  EXPECT_EQ(s.shop->_itemsPanel->Child(1).Name(), "1");
  s.Tap(ItemCategory::Skin, 1);
  s.close->onClick.Invoke();
  // The first event is the preview of the unowned Skin1, the second the return to Skin0 on
  // closing.
  EXPECT_EQ(s.TakeTrace(), (std::vector<std::string>{"Selected 1 Skin", "Selected 0 Skin"}));
  EXPECT_EQ(hides, 1);
}
