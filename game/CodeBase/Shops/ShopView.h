#pragma once
// A shop of one category: the bloggers shop of both scenes and the rods shop of the forest.
#include <vector>

#include "CodeBase/Shops/BaseShop.h"

namespace CodeBase {

class ShopView : public BaseShop {
 public:
  // Scene data.
  ItemCategory _category = ItemCategory::Skin;
  std::vector<const ItemData*> _items;  // in id order

  using BaseShop::Construct;
  // Builds the category, binds the close button to Hide and opens the category.
  void Construct() override;

 protected:
  void UpdateCategoryButtonSprites() override {}
};

}  // namespace CodeBase
