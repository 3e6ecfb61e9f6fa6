/*
 * Exercises shop entries through a minimal one-category shop: locking by subscriber threshold, the
 * level-up badge, buying, opening on a stale saved selection, sorting and destruction. Items and
 * the saved record are filled in first, then Construct builds the counters, subscribers view and
 * shop from them. After that the tests add subscribers or invoke button clicks, and read the
 * outcome from the entry widgets, the record and the event trace.
 */
#include "CodeBase/Shops/ShopItem.h"

#include <gtest/gtest.h>

#include "CodeBase/Shops/ShopFixture.h"

using namespace CodeBase;
using testsupport::OwnItem;

namespace {

// One category whose items all keep their own values, so each test picks its thresholds.
class OneTabShop : public BaseShop {
 public:
  using BaseShop::Construct;
  // Borrowed pointers; the test or its scene owns the items. Filled before Construct, which builds
  // the entries from it, so an entry's id is its index here.
  std::vector<const ItemData*> list;
  ItemCategory category = ItemCategory::Floor;
  // Declaring this overload hides the base class's Construct with arguments, which the scene
  // calls; the using-declaration brings it back.
  void Construct() override {
    BuildAllItemsByCategory(list, category, 0);
    OnCategorySelected(category);
  }
  void Open() { OnCategorySelected(category); }

 protected:
  void UpdateCategoryButtonSprites() override {}
};

class ShopItemTest : public ::testing::Test, public testsupport::ShopScene<OneTabShop> {
 public:
  void Add(std::unique_ptr<ItemData> item) {
    shop->list.push_back(item.get());
    items.push_back(std::move(item));
  }
  ShopItem& Entry(int id) { return *shop->Entries(shop->category).at(static_cast<std::size_t>(id)); }
  // Reads three signs of the lock together: overlay, button and icon colour. If they disagree,
  // neither `look` nor `open` holds and the expectation fails, so a half-updated entry cannot pass
  // as unlocked.
  bool Locked(int id) {
    ShopItem& e = Entry(id);
    const bool look = e._lockPanel->ActiveSelf() && !e._selectButton->interactable && e._icon->color == engine::Color{0, 0, 0, 1};
    const bool open = !e._lockPanel->ActiveSelf() && e._selectButton->interactable && e._icon->color == engine::Color{1, 1, 1, 1};
    EXPECT_TRUE(look || open) << "entry " << id << " mixes the locked and unlocked looks";
    EXPECT_EQ(e.IsUnlocked(), open);
    return look;
  }
  bool Badge() const { return levelUp->_newImage->Owner().ActiveSelf(); }
  bool PricePanel(int id) { return Entry(id)._pricePanel->ActiveSelf(); }
};

}  // namespace

TEST_F(ShopItemTest, ConstructionUnlocksReachedThresholdsWithoutTheBadge) {
  // Thresholds 0, 250 and 251 sit around the 250 subscribers, so reaching a threshold exactly must
  // unlock.
  Add(OwnItem("Zero", 100, PriceType::Money, 0, true));
  Add(OwnItem("Equal", 100, PriceType::Money, 250));
  Add(OwnItem("Above", 100, PriceType::Coin, 251));
  record.AddPurchased(ItemCategory::Floor, 1);
  // Set after Add, yet still seen: the shop's list points at this same object and Construct has
  // not run.
  items[2]->isNew = true;
  Construct(250);
  EXPECT_FALSE(Locked(0));
  EXPECT_FALSE(Locked(1));
  EXPECT_TRUE(Locked(2));
  EXPECT_FALSE(Badge());
  EXPECT_FALSE(PricePanel(0)) << "a default item is owned";
  EXPECT_FALSE(PricePanel(1)) << "an owned item has no price";
  EXPECT_FALSE(PricePanel(2)) << "a locked item shows its threshold, not its price";
  EXPECT_EQ(Entry(2)._subscribers->text, "251");
  EXPECT_EQ(Entry(2)._icon->sprite, "icon_Above");
  EXPECT_TRUE(Entry(2)._newLabel->ActiveSelf());
  EXPECT_FALSE(Entry(1)._newLabel->ActiveSelf());
  EXPECT_EQ(Entry(1).Owner().LocalScale().x, 1);
}

TEST_F(ShopItemTest, OnlyALevelUpReachingTheThresholdUnlocksWithTheBadgeOnce) {
  Add(OwnItem("Zero", 0, PriceType::Money, 0, true));
  Add(OwnItem("Later", 300, PriceType::Money, 150));
  Add(OwnItem("Default", 0, PriceType::Money, 150, true));
  Construct(0);
  // The fixture's first two levels need 100 and 500. A total of 120 passes 100, 160 is still short
  // of 500 and 560 passes it, so the first and third additions level up.
  subscribersView->AddSubscribers(120);  // a level-up, still short of 150
  EXPECT_TRUE(Locked(1));
  EXPECT_FALSE(Badge());
  subscribersView->AddSubscribers(40);  // past the threshold without a level-up
  EXPECT_EQ(subscribersView->SubscribersCount(), 160);
  EXPECT_TRUE(Locked(1)) << "only a level-up tests again";
  subscribersView->AddSubscribers(400);  // the next level-up
  EXPECT_FALSE(Locked(1));
  EXPECT_FALSE(Locked(2));
  EXPECT_TRUE(Badge());
  EXPECT_TRUE(PricePanel(1));
  EXPECT_FALSE(PricePanel(2)) << "a default item never shows a price";
  levelUp->_newImage->Owner().SetActive(false);  // the player looked
  // Further bar fills must leave the unlocked entry alone; a repeated unlock would switch the
  // badge back on.
  for (int level : {2, 3, 3}) subscribersView->onBarFill.Raise(level);
  EXPECT_FALSE(Badge()) << "an entry announces its unlock once";
  EXPECT_FALSE(Locked(1));
  EXPECT_TRUE(PricePanel(1));
}

TEST_F(ShopItemTest, ALockedEntryIsNeverOfferedOrBought) {
  // The list shrank under a saved selection: the last entry is unowned and still locked.
  Add(OwnItem("Zero", 0, PriceType::Money, 0, true));
  Add(OwnItem("Locked", 10, PriceType::Money, 5000));
  record.moneyCount = 1000;
  // Id 7 clamps to 1, the last index of two entries. That entry is neither owned nor unlocked, so
  // it is selected without an Applied event and the record keeps 7.
  record.SetSelected(ItemCategory::Floor, 7);
  Construct(0);
  EXPECT_EQ(TakeTrace(), (std::vector<std::string>{"Selected 1 Floor"})) << "opens on the last entry, previewed";
  EXPECT_FALSE(BuyShown());
  EXPECT_EQ(record.GetSelectedId(ItemCategory::Floor, -1), 7) << "the stored id stays as it was";
  // Reverting lands on the clamped saved id, the same locked entry, still not offered.
  shop->Hide();
  EXPECT_EQ(TakeTrace(), (std::vector<std::string>{"Selected 1 Floor"}));
  EXPECT_FALSE(BuyShown());
  // Once a level-up unlocks it, a tap offers it and it can be bought.
  subscribersView->AddSubscribers(6000);
  Tap(ItemCategory::Floor, 1);
  ASSERT_TRUE(BuyShown());
  PressBuy();
  EXPECT_EQ(money->CounterValue(), 990);
  EXPECT_TRUE(record.IsPurchased(ItemCategory::Floor, 1));
  EXPECT_EQ(TakeSounds().buy, 1);
}

// GoogleTest does not allow TEST and TEST_F under one suite name, hence the separate one. Saved id
// 9 clamps to 1: an owned entry is applied and overwrites the 9 with 1, an unowned one is offered
// for sale and leaves it.
TEST(ShopItemCases, ASavedIdBeyondTheListOpensTheLastEntry) {
  struct Case {
    const char* name;
    bool lastOwned;
    int threshold;
    std::vector<std::string> opening;
    int savedAfter;
    bool buyShown;
  };
  const std::vector<Case> cases{
      {"owned: applied and saved", true, 0, {"Applied Last", "Selected 1 Floor"}, 1, false},
      {"unowned and unlocked: offered", false, 0, {"Selected 1 Floor"}, 9, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new scene per case keeps the record, trace and buy button of one from reaching the next.
    testsupport::ShopScene<OneTabShop> s;
    auto zero = OwnItem("Zero", 0, PriceType::Money, 0, true);
    auto last = OwnItem("Last", 10, PriceType::Money, c.threshold);
    s.shop->list = {zero.get(), last.get()};
    s.record.SetSelected(ItemCategory::Floor, 9);
    if (c.lastOwned) s.record.AddPurchased(ItemCategory::Floor, 1);
    s.Construct();
    EXPECT_EQ(s.TakeTrace(), c.opening);
    EXPECT_EQ(s.record.GetSelectedId(ItemCategory::Floor, -1), c.savedAfter);
    EXPECT_EQ(s.BuyShown(), c.buyShown);
  }
}

TEST_F(ShopItemTest, SortingOrdersEntriesOnScreenOnly) {
  // Set before Construct lays out the entries. Thresholds 500, 100, 100 and 0 for ids 0 to 3 give
  // the screen order 3, 1, 2, 0.
  shop->_needSort = true;
  Add(OwnItem("A", 10, PriceType::Money, 500, true));
  Add(OwnItem("B", 10, PriceType::Money, 100));
  Add(OwnItem("C", 10, PriceType::Money, 100));
  Add(OwnItem("D", 10, PriceType::Money, 0));
  Construct(1000);
  std::vector<std::string> onScreen;
  engine::GameObject& list = *shop->_itemsPanel;
  for (std::size_t i = 0; i < list.ChildCount(); ++i)
    onScreen.push_back(list.Child(i).GetComponent<ShopItem>()->GetData().nameLocalized.key);
  EXPECT_EQ(onScreen, (std::vector<std::string>{"D", "B", "C", "A"})) << "by threshold, ties in id order";
  for (int id = 0; id < 4; ++id) EXPECT_EQ(Entry(id).Id(), id);
  // Drops the events of opening, so the next trace holds just the click.
  TakeTrace();
  list.Child(0).GetComponent<ShopItem>()->_selectButton->onClick.Invoke();
  EXPECT_EQ(TakeTrace(), (std::vector<std::string>{"Selected 3 Floor"})) << "the first on screen is still id 3";
}

TEST_F(ShopItemTest, ADestroyedEntryLeavesTheShopsEvents) {
  Add(OwnItem("A", 0, PriceType::Money, 0, true));
  Add(OwnItem("B", 10, PriceType::Money, 100));
  Construct(0);
  engine::Destroy(&Entry(1).Owner());
  subscribersView->AddSubscribers(150);  // a level-up reaches B's threshold
  shop->Open();
  // One pair comes from Construct and one from Open; the level-up between them adds no event.
  EXPECT_EQ(TakeTrace(), (std::vector<std::string>{"Applied A", "Selected 0 Floor", "Applied A", "Selected 0 Floor"}));
  eng.Step(1.0 / 60);
  // 150 passes both the first level and B's threshold, each 100, so an entry still subscribed
  // would have raised the badge.
  EXPECT_FALSE(Badge());
}
