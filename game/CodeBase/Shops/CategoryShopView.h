#pragma once
// A shop with one tab per category: the house shop of room items. A tab's position is its
// categoryOrder for the automatic ladder, so the currencies alternate from one tab to the next.
#include <string>
#include <vector>

#include "CodeBase/Shops/BaseShop.h"
#include "CodeBase/Shops/ShopCategory.h"

namespace CodeBase {

class CategoryShopView : public BaseShop {
 public:
  // Scene data.
  std::string _normalCategory;  // sprite of a tab whose category is not on screen
  std::string _activeCategory;  // sprite of the tab on screen
  std::vector<ShopCategory> _categories;

  using BaseShop::Construct;
  // Binds each tab's button to its category, builds every tab, binds the close button to Hide
  // and opens the first tab.
  void Construct() override;

 protected:
  void UpdateCategoryButtonSprites() override;
};

}  // namespace CodeBase
