#pragma once
// The shop categories. Stored in saved progress as their numbers, so values never change.
namespace CodeBase {

enum class ItemCategory {
  Skin = 0,
  Floor = 1,
  Wall = 2,
  Wardrobe = 3,
  Shelf = 4,
  Chair = 5,
  Table = 6,
  Lamp = 7,
  Carpet = 8,
  Comp = 9,
  FishingRod = 10,
};

inline constexpr int kItemCategoryCount = 11;

}  // namespace CodeBase
