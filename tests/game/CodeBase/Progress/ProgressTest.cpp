/*
 * These tests pin the stored text of a Progress record and the rules its item lists follow. The
 * first two compare the JSON exactly and read it back into an equal record. The others query and
 * change the lists in memory: a lookup answers with the first matching entry, and a change either
 * edits that entry or appends a new one.
 */
#include <gtest/gtest.h>

#include "CodeBase/Infrastructure/DataExtentionsJson.h"
#include "CodeBase/Progress/Progress.h"

using CodeBase::ItemCategory;
using CodeBase::ItemProgress;
using CodeBase::Progress;
namespace DataExtentions = CodeBase::DataExtentions;

namespace {
// Categories 0 to 10 each appear once in both lists with item 0. The comparison is on the whole
// text, so a change in key order, spacing or the number of categories fails the test.
const char* kNewRecord =
    R"({"moneyCount":0,"coinsCount":0,"subscribersCount":0,"level":0,"selectedItems":[{"id":0,"category":0},{"id":0,"category":1},{"id":0,"category":2},{"id":0,"category":3},{"id":0,"category":4},{"id":0,"category":5},{"id":0,"category":6},{"id":0,"category":7},{"id":0,"category":8},{"id":0,"category":9},{"id":0,"category":10}],"purchasedItems":[{"id":0,"category":0},{"id":0,"category":1},{"id":0,"category":2},{"id":0,"category":3},{"id":0,"category":4},{"id":0,"category":5},{"id":0,"category":6},{"id":0,"category":7},{"id":0,"category":8},{"id":0,"category":9},{"id":0,"category":10}],"caughtFish":[]})";
}

TEST(Progress, NewRecordIsStoredAsTheKnownLine) {
  EXPECT_EQ(DataExtentions::ToJson(Progress()), kNewRecord);
}

TEST(Progress, StoredFormKeepsOrderNumbersAndText) {
  Progress p;
  // Written as a subtraction because 2147483648 does not fit a 32-bit int, so negating that
  // literal would not be an int expression.
  p.moneyCount = -2147483647 - 1;
  p.level = 2147483647;
  p.selectedItems = {ItemProgress(3, ItemCategory::FishingRod)};
  p.purchasedItems = {};
  p.caughtFish = {"b-guid", "a \"quoted\" Карась"};
  EXPECT_EQ(DataExtentions::ToJson(p),
            R"({"moneyCount":-2147483648,"coinsCount":0,"subscribersCount":0,"level":2147483647,)"
            R"("selectedItems":[{"id":3,"category":10}],"purchasedItems":[],"caughtFish":["b-guid","a \"quoted\" Карась"]})");
  auto back = DataExtentions::ToDeserialized<Progress>(DataExtentions::ToJson(p));
  ASSERT_TRUE(back);
  EXPECT_EQ(back->moneyCount, p.moneyCount);
  EXPECT_EQ(back->level, p.level);
  EXPECT_EQ(back->selectedItems, p.selectedItems);
  EXPECT_TRUE(back->purchasedItems.empty());
  EXPECT_EQ(back->caughtFish, p.caughtFish);
}

TEST(Progress, QueriesTakeTheFirstMatch) {
  Progress p;
  p.selectedItems = {ItemProgress(4, ItemCategory::Lamp), ItemProgress(9, ItemCategory::Lamp)};
  p.purchasedItems = {ItemProgress(2, ItemCategory::Wall), ItemProgress(2, ItemCategory::Wall)};

  EXPECT_EQ(p.GetSelectedId(ItemCategory::Lamp, 0), 4);
  EXPECT_EQ(p.GetSelectedId(ItemCategory::Chair, 0), 0);
  // The second argument comes back only when the category has no entry, so 0 and 7 give different
  // answers here.
  EXPECT_EQ(p.GetSelectedId(ItemCategory::Chair, 7), 7);

  p.SetSelected(ItemCategory::Lamp, 5);  // only the first entry changes
  EXPECT_EQ(p.selectedItems, (std::vector{ItemProgress(5, ItemCategory::Lamp), ItemProgress(9, ItemCategory::Lamp)}));
  p.SetSelected(ItemCategory::Chair, 3);  // a missing category is appended at the end
  EXPECT_EQ(p.selectedItems.back(), ItemProgress(3, ItemCategory::Chair));
  EXPECT_EQ(p.selectedItems.size(), 3u);

  EXPECT_TRUE(p.IsPurchased(ItemCategory::Wall, 2));
  EXPECT_FALSE(p.IsPurchased(ItemCategory::Floor, 2));  // same id, other category
  p.AddPurchased(ItemCategory::Wall, 2);                // already owned: unchanged
  EXPECT_EQ(p.purchasedItems.size(), 2u);
  p.AddPurchased(ItemCategory::FishingRod, 1);
  p.AddPurchased(ItemCategory::Wall, 3);
  ASSERT_EQ(p.purchasedItems.size(), 4u);
  // New purchases go to the end in call order, not beside others of their category: FishingRod
  // lands at index 2, the later Wall at 3.
  EXPECT_EQ(p.purchasedItems[2], ItemProgress(1, ItemCategory::FishingRod));
  EXPECT_EQ(p.purchasedItems[3], ItemProgress(3, ItemCategory::Wall));
}

TEST(Progress, NewRecordOwnsAndSelectsItemZeroEverywhere) {
  Progress p;
  for (int c = 0; c < CodeBase::kItemCategoryCount; ++c) {
    auto cat = static_cast<ItemCategory>(c);
    EXPECT_TRUE(p.IsPurchased(cat, 0));
    EXPECT_FALSE(p.IsPurchased(cat, 1));
    // The fallback of -1 tells a stored item 0 from a missing entry.
    EXPECT_EQ(p.GetSelectedId(cat, -1), 0);
  }
  p.SetSelected(ItemCategory::Skin, 2);
  EXPECT_EQ(p.purchasedItems[0].id, 0);  // the lists are separate records
}
