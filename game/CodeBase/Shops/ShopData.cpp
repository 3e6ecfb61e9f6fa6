/*
 * Loads a shop's tabs and their item lists, and finds a tab by category. Read builds the tabs
 * first and compares their categories afterwards, reporting each problem through the reader with
 * the position where it occurs.
 */
#include "CodeBase/Shops/ShopData.h"

#include <string>

#include "engine/assets/AssetReader.h"

namespace CodeBase {

namespace {
// Indexed by the enum's numeric value, so the order here must follow ItemCategory.
constexpr std::string_view kCategoryNames[] = {"Skin",  "Floor", "Wall",   "Wardrobe", "Shelf",     "Chair",
                                               "Table", "Lamp",  "Carpet", "Comp",     "FishingRod"};
}

std::string_view ItemCategoryName(ItemCategory category) {
  const int i = static_cast<int>(category);
  // A value outside the enum, such as one cast from a bad number, gives "?" instead of reading
  // past the table.
  return i >= 0 && i < kItemCategoryCount ? kCategoryNames[i] : std::string_view("?");
}

const ShopCategory* ShopData::Find(ItemCategory category) const {
  for (const ShopCategory& c : _categories)
    if (c.category == category) return &c;
  return nullptr;
}

void ShopData::Read(engine::AssetReader& r) {
  _categories = r.List<ShopCategory>("_categories", [](engine::AssetReader& tab) {
    ShopCategory c;
    c.category = tab.Enum<ItemCategory>("category", ItemCategory::Skin,
                                        {"Skin", "Floor", "Wall", "Wardrobe", "Shelf", "Chair", "Table", "Lamp",
                                         "Carpet", "Comp", "FishingRod"});
    if (!tab.Has("_items")) tab.Error("_items", "missing (the category's item list)");
    int id = 0;
    tab.ForEach("_items", [&](engine::AssetReader& slot) {
      // The empty slot is reported but still takes its place in the list, so the items after it
      // keep their positions and later messages name the right index.
      if (slot.IsEmptyValue())
        tab.Error("_items[" + std::to_string(id) + "]",
                  "an empty slot: ids are list positions, so every slot needs an item");
      c._items.push_back(slot.AssetElement<ItemData>());
      ++id;
    });
    return c;
  });
  // Compares each tab with those before it, so a pair is reported once, at the later tab.
  for (std::size_t i = 0; i < _categories.size(); ++i)
    for (std::size_t j = 0; j < i; ++j)
      if (_categories[i].category == _categories[j].category)
        r.Error("_categories[" + std::to_string(i) + "].category",
                std::string(ItemCategoryName(_categories[i].category)) + " is listed already, at _categories[" +
                    std::to_string(j) + "]; each category may occur once in a shop");
}

}  // namespace CodeBase
