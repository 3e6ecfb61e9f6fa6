// A loaded record keeps the new record's promise: every category has a selection, and where the
// stored record gave none, item 0 is owned and selected. Entries that no shop knows stay.
#include <gtest/gtest.h>

#include "CodeBase/Progress/Progress.h"
#include "CodeBase/Progress/SaveLoadServive.h"
#include "engine/Log.h"
#include "engine/persist/MemoryPreferenceStore.h"

using CodeBase::ItemCategory;
using CodeBase::ItemProgress;
using CodeBase::Progress;

// The record starts with a selection for one known category, Floor, and one for number 42, which
// lies outside the enum's range. Skin owns item 99 but has no selection, so it must gain item 0 as
// well.
TEST(StartingItems, ACategoryWithoutASelectionGetsItemZero) {
  Progress p;
  p.selectedItems = {ItemProgress(3, ItemCategory::Floor), ItemProgress(2, static_cast<ItemCategory>(42))};
  p.purchasedItems = {ItemProgress(3, ItemCategory::Floor), ItemProgress(99, ItemCategory::Skin)};
  p.EnsureStartingItems();
  for (int c = 0; c < CodeBase::kItemCategoryCount; ++c) {
    const auto category = static_cast<ItemCategory>(c);
    SCOPED_TRACE(c);
    // Having a selection is what decides: Floor has one, so neither of its lists is touched.
    if (category == ItemCategory::Floor) {
      EXPECT_EQ(p.GetSelectedId(category, -1), 3) << "a stored selection stays";
      EXPECT_FALSE(p.IsPurchased(category, 0)) << "and item 0 is not handed out beside it";
    } else {
      EXPECT_EQ(p.GetSelectedId(category, -1), 0);
      EXPECT_TRUE(p.IsPurchased(category, 0));
    }
  }
  EXPECT_EQ(p.GetSelectedId(static_cast<ItemCategory>(42), -1), 2) << "an unknown category is kept";
  EXPECT_TRUE(p.IsPurchased(ItemCategory::Skin, 99)) << "an id beyond any list is kept";
  // A second call must add nothing, because each category now has a selection. Comparing with a
  // copy would reveal duplicates or a changed order.
  const Progress before = p;
  p.EnsureStartingItems();
  EXPECT_EQ(p.selectedItems, before.selectedItems);
  EXPECT_EQ(p.purchasedItems, before.purchasedItems);
}

TEST(StartingItems, LoadingARecordWithoutSelectionsOwnsTheStartingItems) {
  engine::MemoryPreferenceStore store;
  // Category 1 is Floor, selected with item 2 though the purchase list is empty.
  store.SetString("progress", R"({"moneyCount":5,"selectedItems":[{"id":2,"category":1}],"purchasedItems":[]})");
  CodeBase::SaveLoadServive saves(store);
  engine::LogCapture quiet;
  saves.LoadProgress();
  const Progress& p = *saves.Progress();
  EXPECT_EQ(p.moneyCount, 5);
  EXPECT_EQ(p.GetSelectedId(ItemCategory::Floor, -1), 2);
  EXPECT_EQ(p.GetSelectedId(ItemCategory::Skin, -1), 0);
  EXPECT_TRUE(p.IsPurchased(ItemCategory::Skin, 0));
  EXPECT_TRUE(p.IsPurchased(ItemCategory::FishingRod, 0));
  // The stored selection alone keeps item 0 from being granted, even though Floor owns nothing in
  // this text.
  EXPECT_FALSE(p.IsPurchased(ItemCategory::Floor, 0));
}
