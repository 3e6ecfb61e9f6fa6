#include "CodeBase/Shops/ShopView.h"

namespace CodeBase {

void ShopView::Construct() {
  _categoryItems.clear();
  BuildAllItemsByCategory(_items, _category, 0);
  if (engine::ui::Button* close = _hideButton.Get())
    // Hide through its virtual slot, so closing reverts a preview; the bag goes with the shop.
    Bag().Add(close->onClick.Subscribe([this] { Hide(); }));
  OnCategorySelected(_category);
}

}  // namespace CodeBase
