/*
 * Finds and changes items by scanning two flat lists, one for what is selected and one for what is
 * owned, comparing categories and ids. Selecting and owning are separate steps, so code that wants
 * both calls AddPurchased and SetSelected, as EnsureStartingItems does.
 */
#include "CodeBase/Progress/Progress.h"

namespace CodeBase {

Progress::Progress() {
  for (int c = 0; c < kItemCategoryCount; ++c) selectedItems.emplace_back(0, static_cast<ItemCategory>(c));
  for (int c = 0; c < kItemCategoryCount; ++c) purchasedItems.emplace_back(0, static_cast<ItemCategory>(c));
}

bool Progress::IsPurchased(ItemCategory category, std::int32_t id) const {
  for (const auto& item : purchasedItems)
    if (item.category == category && item.id == id) return true;
  return false;
}

void Progress::AddPurchased(ItemCategory category, std::int32_t id) {
  if (IsPurchased(category, id)) return;
  purchasedItems.emplace_back(id, category);
}

std::int32_t Progress::GetSelectedId(ItemCategory category, std::int32_t fallbackId) const {
  for (const auto& item : selectedItems)
    if (item.category == category) return item.id;
  return fallbackId;
}

// Overwrites the first entry of the category or appends one if there is none; ownership is not
// checked here.
void Progress::SetSelected(ItemCategory category, std::int32_t id) {
  for (auto& item : selectedItems)
    if (item.category == category) {
      item.id = id;
      return;
    }
  selectedItems.emplace_back(id, category);
}

void Progress::EnsureStartingItems() {
  for (int c = 0; c < kItemCategoryCount; ++c) {
    const auto category = static_cast<ItemCategory>(c);
    bool selected = false;
    for (const auto& item : selectedItems) selected = selected || item.category == category;
    if (selected) continue;
    // AddPurchased skips an item 0 that is already owned, so the repair adds no duplicate.
    AddPurchased(category, 0);
    SetSelected(category, 0);
  }
}

}  // namespace CodeBase
