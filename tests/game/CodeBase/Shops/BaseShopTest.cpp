/*
 * Tests the shop base class in two halves. The ladder tests check how items without a price of
 * their own get a currency, a price and an unlock count from their id, their tab and the configs.
 * The event tests run a two-tab shop through taps, purchases, tab changes and closing, and compare
 * the recorded trace of applied and selected items with the saved record, the counters and the
 * sounds. Tabs, record and configs are filled in before Construct, which builds the entries and
 * opens the first tab; TakeTrace then empties the trace between steps.
 */
#include "CodeBase/Shops/BaseShop.h"

#include <gtest/gtest.h>

#include "CodeBase/Shops/ShopFixture.h"

using namespace CodeBase;
using testsupport::Item;
using testsupport::OwnItem;

namespace {

// A shop over categories that the test hands in, in tab order.
class TestShop : public BaseShop {
 public:
  using BaseShop::Construct;
  using BaseShop::LerpInt;
  using BaseShop::LerpLevelIndex;

  // The place of a tab in the list matters: its index goes into the build and helps decide which
  // currency an item costs.
  struct Tab {
    ItemCategory category;
    std::vector<const ItemData*> items;
  };
  std::vector<Tab> tabs;
  int spriteUpdates = 0;

  // Builds the entries of every tab before it opens the first one, because selecting a category
  // needs its entries to exist. Without tabs nothing is opened.
  void Construct() override {
    _categoryItems.clear();
    for (std::size_t i = 0; i < tabs.size(); ++i) BuildAllItemsByCategory(tabs[i].items, tabs[i].category, static_cast<int>(i));
    if (!tabs.empty()) OnCategorySelected(tabs[0].category);
  }
  void Open(ItemCategory category) { OnCategorySelected(category); }

 protected:
  void UpdateCategoryButtonSprites() override { ++spriteUpdates; }
};

class TestShopScene : public testsupport::ShopScene<TestShop> {
 public:
  // Adds a tab of items made by `make`, in order.
  std::vector<const ItemData*> Add(std::vector<std::unique_ptr<ItemData>> made) {
    // The raw pointers are taken before ownership moves into the scene's items. They stay valid
    // when that vector grows, since only the owning pointers move and not the items.
    std::vector<const ItemData*> out;
    for (auto& m : made) {
      out.push_back(m.get());
      items.push_back(std::move(m));
    }
    return out;
  }
  void AddTab(ItemCategory category, std::vector<std::unique_ptr<ItemData>> made) {
    shop->tabs.push_back({category, Add(std::move(made))});
  }
  // The default item 0 that a new record owns, then `autos` automatic items.
  static std::vector<std::unique_ptr<ItemData>> List(const std::string& prefix, int autos) {
    std::vector<std::unique_ptr<ItemData>> v;
    v.push_back(OwnItem(prefix + "0", 0, PriceType::Money, 0, true));
    for (int i = 1; i <= autos; ++i) v.push_back(Item(prefix + std::to_string(i)));
    return v;
  }
  struct Priced {
    PriceType type;
    int price;
    int unlock;
    friend bool operator==(const Priced&, const Priced&) = default;
  };
  // Reads the data held by the built entries, so automatic items show their computed price here
  // and not the authored one.
  std::vector<Priced> Prices(ItemCategory category) const {
    std::vector<Priced> out;
    for (ShopItem* e : shop->Entries(category)) out.push_back({e->GetData().priceType, e->GetData().price, e->GetData().subscribersUnlock});
    return out;
  }
};

class BaseShopTest : public ::testing::Test, public TestShopScene {};

// Lets the test library print a readable value when a comparison fails. It is found by argument
// lookup, so it has to stay in the same namespace as the scene class.
void PrintTo(const TestShopScene::Priced& p, std::ostream* os) {
  *os << (p.type == PriceType::Money ? "Money " : p.type == PriceType::Coin ? "Coin " : "? ") << p.price << " @" << p.unlock;
}

}  // namespace

// The value is min + (max - min) * i / (count - 1), rounded. From 10 to 50 over four items the
// step is 13.33, so 23.33 gives 23 and 36.67 gives 37.
TEST(ShopLadderTest, LerpIntRoundsHalvesToEvenInSinglePrecision) {
  struct Case {
    int min, max, count;
    std::vector<int> expected;
  };
  const std::vector<Case> cases{
      {50, 500, 5, {50, 162, 275, 388, 500}},  // 162.5 and 387.5 go to the even neighbour
      {100, 1000, 4, {100, 400, 700, 1000}},
      {100, 1000, 3, {100, 550, 1000}},
      {100, 1000, 1, {1000}},
      {10, 50, 4, {10, 23, 37, 50}},
      {0, 0, 3, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    std::vector<int> got;
    for (int i = 0; i < c.count; ++i) got.push_back(TestShop::LerpInt(c.min, c.max, i, c.count));
    EXPECT_EQ(got, c.expected) << c.min << ".." << c.max << " over " << c.count;
  }
  EXPECT_EQ(TestShop::LerpInt(100, 1000, 7, 4), 1000) << "past the end clamps";
  EXPECT_EQ(TestShop::LerpInt(100, 1000, 0, 0), 1000) << "fewer than two items cost the top";
}

// The index is k * (levels - 1) / (count - 1), with halves rounded to even. Five items over four
// levels fall at 0, 0.75, 1.5, 2.25 and 3, which gives 0, 1, 2, 2, 3. A lone item gets the last
// level, and without levels the index is 0.
TEST(ShopLadderTest, LerpLevelIndexSpreadsItemsOverLevels) {
  struct Case {
    int levels, count;
    std::vector<int> expected;
  };
  const std::vector<Case> cases{
      {4, 5, {0, 1, 2, 2, 3}},
      {3, 5, {0, 0, 1, 2, 2}},  // 0.5 goes to 0 and 1.5 to 2
      {4, 8, {0, 0, 1, 1, 2, 2, 3, 3}},
      {4, 1, {3}},
      {0, 3, {0, 0, 0}},
      {1, 3, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    std::vector<int> got;
    for (int k = 0; k < c.count; ++k) got.push_back(TestShop::LerpLevelIndex(k, c.count, c.levels));
    EXPECT_EQ(got, c.expected) << c.levels << " levels, " << c.count << " items";
  }
}

TEST_F(BaseShopTest, AutomaticItemsFollowTheLaddersAndTheTabPosition) {
  const int kOwn = 777;
  auto six = [&](const std::string& p) {
    std::vector<std::unique_ptr<ItemData>> v;
    v.push_back(OwnItem(p + "0", kOwn, PriceType::Coin, 5, true));
    for (int i = 1; i <= 5; ++i) v.push_back(Item(p + std::to_string(i)));
    return v;
  };
  AddTab(ItemCategory::Floor, six("Floor"));
  AddTab(ItemCategory::Wall, six("Wall"));
  std::vector<std::unique_ptr<ItemData>> eight;
  for (int i = 0; i < 8; ++i) eight.push_back(Item("Lamp" + std::to_string(i)));
  AddTab(ItemCategory::Lamp, std::move(eight));  // third tab: same parity as the first
  Construct();

  using P = Priced;
  const PriceType M = PriceType::Money, C = PriceType::Coin;
  // An automatic item costs money when id plus tab index is odd and coins when it is even. Prices
  // are spread within each currency: money ids 1, 3 and 5 get 100, 550 and 1000, coin ids 2 and 4
  // get 10 and 50. Unlocks are spread over all five automatic items together. Item 0 keeps its own
  // values and is left out of every count.
  EXPECT_EQ(Prices(ItemCategory::Floor),
            (std::vector<P>{{C, kOwn, 5}, {M, 100, 100}, {C, 10, 500}, {M, 550, 2000}, {C, 50, 2000}, {M, 1000, 10000}}));
  EXPECT_EQ(Prices(ItemCategory::Wall),
            (std::vector<P>{{C, kOwn, 5}, {C, 10, 100}, {M, 100, 500}, {C, 30, 2000}, {M, 1000, 2000}, {C, 50, 10000}}));
  // No item here has its own price, so all eight are spread: four per currency, and two per unlock
  // level.
  EXPECT_EQ(Prices(ItemCategory::Lamp), (std::vector<P>{{C, 10, 100},
                                                        {M, 100, 100},
                                                        {C, 23, 500},
                                                        {M, 400, 500},
                                                        {C, 37, 2000},
                                                        {M, 700, 2000},
                                                        {C, 50, 10000},
                                                        {M, 1000, 10000}}));
  // The assets themselves keep what was authored.
  EXPECT_EQ(shop->tabs[0].items[1]->price, 0);
  EXPECT_FALSE(shop->tabs[0].items[1]->overrideAutoPrice);
}

TEST(ShopLadderTest, LoneItemsEmptyLaddersAndNoLevels) {
  using P = TestShopScene::Priced;
  {
    TestShopScene s;
    std::vector<std::unique_ptr<ItemData>> lone0, lone1;
    lone0.push_back(Item("A"));
    lone1.push_back(OwnItem("B0", 0, PriceType::Money, 0, true));
    lone1.push_back(Item("B1"));
    s.AddTab(ItemCategory::Floor, std::move(lone0));
    s.AddTab(ItemCategory::Skin, std::move(lone1));
    s.Construct();
    EXPECT_EQ(s.Prices(ItemCategory::Floor), (std::vector<P>{{PriceType::Coin, 50, 10000}}))
        << "a lone item costs the top and unlocks at the last level";
    // B0 has its own price, so B1 counts as the only automatic item and gets the top price and
    // last level although it is second in its tab.
    EXPECT_EQ(s.Prices(ItemCategory::Skin)[1], (P{PriceType::Coin, 50, 10000})) << "id 1 on the second tab pays in coins";
  }
  TestShopScene bare;
  // The configs are changed before Construct, because the prices are worked out while the entries
  // are built.
  bare.services.configs.levels.clear();
  bare.services.configs.moneyPriceLadder.clear();
  bare.services.configs.coinPriceLadder = {40};
  std::vector<std::unique_ptr<ItemData>> v;
  for (int i = 0; i < 3; ++i) v.push_back(Item("C" + std::to_string(i)));
  bare.AddTab(ItemCategory::Wall, std::move(v));
  bare.Construct();
  EXPECT_EQ(bare.Prices(ItemCategory::Wall), (std::vector<P>{{PriceType::Coin, 40, 0}, {PriceType::Money, 0, 0}, {PriceType::Coin, 40, 0}}))
      << "an empty ladder prices at 0, one value prices everything at it, no levels unlock at 0";
}

namespace {

// Floor: 0 the default, 1 owned by the record, 2 coins 50, 3 money 100 but locked until 99999.
// Wall: 0 the default, 1 money 10.
std::unique_ptr<TestShopScene> EventScene(int coins) {
  auto s = std::make_unique<TestShopScene>();
  std::vector<std::unique_ptr<ItemData>> floor;
  floor.push_back(OwnItem("Floor0", 0, PriceType::Money, 0, true));
  floor.push_back(OwnItem("Floor1", 300, PriceType::Money));
  floor.push_back(OwnItem("Floor2", 50, PriceType::Coin));
  floor.push_back(OwnItem("Floor3", 100, PriceType::Money, 99999));
  s->AddTab(ItemCategory::Floor, std::move(floor));
  std::vector<std::unique_ptr<ItemData>> wall;
  wall.push_back(OwnItem("Wall0", 0, PriceType::Money, 0, true));
  wall.push_back(OwnItem("Wall1", 10, PriceType::Money));
  s->AddTab(ItemCategory::Wall, std::move(wall));
  // The record gets its purchase and balances before Construct, since opening the first tab
  // already looks up what is owned and selected.
  s->record.AddPurchased(ItemCategory::Floor, 1);
  s->record.coinsCount = coins;
  s->record.moneyCount = 1000;
  s->Construct();
  return s;
}

}  // namespace

// The order of events differs by path: tapping an owned item applies it and then selects it, while
// a purchase selects first and applies after. A preview raises only the selection and leaves the
// saved id alone.
TEST(ShopEventsTest, SelectPreviewBuyAndRevertRaiseInOrder) {
  struct Case {
    const char* name;
    int coins;
    std::function<void(TestShopScene&)> act;
    std::vector<std::string> trace;
    int selectedFloor;
    bool floor2Owned;
    bool buyShown;
    int coinsAfter;
    int buySounds, noMoneySounds;
  };
  const auto F = ItemCategory::Floor;
  const std::vector<Case> cases{
      {"owned entry: applied, then selected", 0, [F](TestShopScene& s) { s.Tap(F, 1); },
       {"Applied Floor1", "Selected 1 Floor"}, 1, false, false, 0, 0, 0},
      {"unowned entry: previewed only", 0, [F](TestShopScene& s) { s.Tap(F, 2); }, {"Selected 2 Floor"}, 0, false, true,
       0, 0, 0},
      {"buy with the exact price: selected, then applied", 50,
       [F](TestShopScene& s) {
         s.Tap(F, 2);
         // Drops the preview's own event, so the trace holds only what the purchase raises.
         s.TakeTrace();
         s.PressBuy();
       },
       {"Selected 2 Floor", "Applied Floor2"}, 2, true, false, 0, 1, 0},
      {"one coin short: nothing but the sound", 49,
       [F](TestShopScene& s) {
         s.Tap(F, 2);
         s.TakeTrace();
         s.PressBuy();
       },
       {}, 0, false, true, 49, 0, 1},
      {"tab change during a preview", 0,
       [F](TestShopScene& s) {
         s.Tap(F, 2);
         s.TakeTrace();
         // Leaving the tab first reverts the preview to the saved floor, with a selection but no
         // apply, and only then opens the wall tab on its saved item.
         s.shop->Open(ItemCategory::Wall);
       },
       {"Selected 0 Floor", "Applied Wall0", "Selected 0 Wall"}, 0, false, false, 0, 0, 0},
      {"close during a preview", 0,
       [F](TestShopScene& s) {
         s.Tap(F, 2);
         s.TakeTrace();
         s.shop->Hide();
       },
       {"Selected 0 Floor"}, 0, false, false, 0, 0, 0},
      {"the tab on screen pressed again", 0,
       [F](TestShopScene& s) {
         s.Tap(F, 2);
         s.TakeTrace();
         // Pressing the open tab is not a no-op: it reverts the preview and then opens the tab
         // anew, so item 0 is selected twice.
         s.shop->Open(F);
       },
       {"Selected 0 Floor", "Applied Floor0", "Selected 0 Floor"}, 0, false, false, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto s = EventScene(c.coins);
    // Also empties the trace, so the events of the opening don't mix with those of the case.
    EXPECT_EQ(s->TakeTrace(), (std::vector<std::string>{"Applied Floor0", "Selected 0 Floor"})) << "the opening";
    c.act(*s);
    EXPECT_EQ(s->TakeTrace(), c.trace);
    // The fallback of -1 matches no case, so a record without a saved selection can't pass for
    // item 0.
    EXPECT_EQ(s->record.GetSelectedId(F, -1), c.selectedFloor);
    EXPECT_EQ(s->record.IsPurchased(F, 2), c.floor2Owned);
    EXPECT_EQ(s->BuyShown(), c.buyShown);
    EXPECT_EQ(s->coins->CounterValue(), c.coinsAfter);
    EXPECT_EQ(s->money->CounterValue(), 1000);
    const auto sounds = s->TakeSounds();
    EXPECT_EQ(sounds.buy, c.buySounds);
    EXPECT_EQ(sounds.noMoney, c.noMoneySounds);
  }
}

TEST(ShopEventsTest, PreviewOffersThePriceAndAPurchaseHidesThePricePanel) {
  auto scene = EventScene(80);
  scene->Tap(ItemCategory::Floor, 2);
  EXPECT_EQ(scene->buy->_priceText->text, "50");
  EXPECT_EQ(scene->buy->_priceIcon->sprite, "icon_coin");
  ShopItem* entry = scene->shop->Entries(ItemCategory::Floor)[2];
  EXPECT_TRUE(entry->_pricePanel->ActiveSelf());
  EXPECT_EQ(entry->_priceIcon->sprite, "icon_coin");
  EXPECT_EQ(entry->_price->text, "50");
  scene->PressBuy();
  EXPECT_FALSE(entry->_pricePanel->ActiveSelf());
  scene->PressBuy();  // hidden, so only a stale listener could act: it must not charge twice
  EXPECT_EQ(scene->coins->CounterValue(), 30);
  // Owned now: a tap applies it, the next preview offers only the new one.
  scene->TakeTrace();
  scene->Tap(ItemCategory::Floor, 0);
  // Item 2 was only previewed before the purchase; now the same tap applies it as well.
  scene->Tap(ItemCategory::Floor, 2);
  EXPECT_EQ(scene->TakeTrace(), (std::vector<std::string>{"Applied Floor0", "Selected 0 Floor", "Applied Floor2",
                                                          "Selected 2 Floor"}));
}

TEST(ShopEventsTest, FramesFollowTheShownIdOfTheirCategory) {
  auto scene = EventScene(0);
  auto frames = [&](ItemCategory c) {
    std::vector<bool> on;
    for (ShopItem* e : scene->shop->Entries(c)) on.push_back(e->_frame->IsEnabled());
    return on;
  };
  EXPECT_EQ(frames(ItemCategory::Floor), (std::vector<bool>{true, false, false, false}));
  scene->Tap(ItemCategory::Floor, 2);
  EXPECT_EQ(frames(ItemCategory::Floor), (std::vector<bool>{false, false, true, false}));
  scene->shop->Hide();
  scene->shop->Show();
  EXPECT_EQ(frames(ItemCategory::Floor), (std::vector<bool>{true, false, false, false})) << "reopened on the saved one";
  EXPECT_FALSE(scene->BuyShown());
  scene->shop->Open(ItemCategory::Wall);
  // The saved floor is still 0, but its frame goes out while another category is selected. Opening
  // the floor tab again brings it back.
  EXPECT_EQ(frames(ItemCategory::Floor), (std::vector<bool>{false, false, false, false}))
      << "a selection elsewhere clears the frame an entry had set";
  EXPECT_EQ(frames(ItemCategory::Wall), (std::vector<bool>{true, false}));
  scene->shop->Open(ItemCategory::Floor);
  EXPECT_EQ(frames(ItemCategory::Floor), (std::vector<bool>{true, false, false, false}));
  scene->shop->Open(ItemCategory::Wall);
  // Only the category on screen is active.
  EXPECT_FALSE(scene->shop->Entries(ItemCategory::Floor)[0]->Owner().ActiveSelf());
  EXPECT_TRUE(scene->shop->Entries(ItemCategory::Wall)[0]->Owner().ActiveSelf());
}

TEST(ShopEventsTest, RevertsShowTheSavedItemsName) {
  auto scene = EventScene(0);
  EXPECT_EQ(scene->name->StringReference().key, "Floor0");
  scene->Tap(ItemCategory::Floor, 2);
  EXPECT_EQ(scene->name->StringReference().key, "Floor2");
  scene->shop->Hide();
  EXPECT_EQ(scene->name->StringReference().key, "Floor0");
  scene->shop->Show();
  // Item 1 is owned, so this tap saves it. The preview of item 2 that follows must therefore
  // revert to Floor1 and not to the default.
  scene->Tap(ItemCategory::Floor, 1);
  scene->Tap(ItemCategory::Floor, 2);
  scene->shop->Open(ItemCategory::Wall);
  scene->shop->Open(ItemCategory::Floor);
  EXPECT_EQ(scene->name->StringReference().key, "Floor1");
  scene->Tap(ItemCategory::Floor, 2);
  // The revert and the opening of the wall tab both select an item; the opening comes last, so its
  // name is the one left on the label.
  scene->shop->Open(ItemCategory::Wall);
  EXPECT_EQ(scene->name->StringReference().key, "Wall0") << "the new category names its own";
}

TEST(ShopEventsTest, ShowAndHideRaiseEachTimeAndHideWithoutARecordRevertsNothing) {
  // Declared before the scene so that they outlive it, because the subscriptions held in its bag
  // refer to them.
  int shows = 0, hides = 0;
  auto scene = std::make_unique<TestShopScene>();
  scene->withRecord = false;
  std::vector<std::unique_ptr<ItemData>> floor;
  floor.push_back(OwnItem("Floor0", 10, PriceType::Money));
  floor.push_back(OwnItem("Floor1", 10, PriceType::Money));
  scene->AddTab(ItemCategory::Floor, std::move(floor));
  scene->Construct();
  scene->bag.Add(scene->shop->onShow.Subscribe([&] { ++shows; }));
  scene->bag.Add(scene->shop->onHide.Subscribe([&] { ++hides; }));
  EXPECT_EQ(scene->TakeTrace(), (std::vector<std::string>{"Selected 0 Floor"})) << "no record: id 0, not owned";
  EXPECT_TRUE(scene->BuyShown());
  scene->Tap(ItemCategory::Floor, 1);
  // Hide and Show don't check whether the shop is already hidden or shown, so each of the two
  // calls in a row is counted.
  scene->shop->Hide();
  scene->shop->Hide();
  scene->shop->Show();
  scene->shop->Show();
  EXPECT_EQ(shows, 2);
  EXPECT_EQ(hides, 2);
  EXPECT_EQ(scene->TakeTrace(), (std::vector<std::string>{"Selected 1 Floor"})) << "closing reverts only with a record";
  // One selection comes from the revert and one from the opening. Neither applies anything,
  // because without a record item 0 isn't owned.
  scene->shop->Open(ItemCategory::Floor);
  EXPECT_EQ(scene->TakeTrace(), (std::vector<std::string>{"Selected 0 Floor", "Selected 0 Floor"}))
      << "a tab change reverts to 0 without one";
}
