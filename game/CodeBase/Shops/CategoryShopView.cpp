/*
 * Turns the authored tab list into a working shop and paints the tab on screen differently from
 * the others.
 */
#include "CodeBase/Shops/CategoryShopView.h"

#include "engine/ui/Image.h"

namespace CodeBase {

void CategoryShopView::Construct() {
  _categoryItems.clear();
  for (std::size_t i = 0; i < _categories.size(); ++i) {
    const ShopCategory& tab = _categories[i];
    if (engine::ui::Button* button = tab.categoryButton.Get()) {
      // The click comes long after this loop, so the listener holds its own copy of the category.
      const ItemCategory category = tab.category;
      Bag().Add(button->onClick.Subscribe([this, category] { OnCategorySelected(category); }));
    }
    BuildAllItemsByCategory(tab._items, tab.category, static_cast<int>(i));
  }
  if (engine::ui::Button* close = _hideButton.Get()) Bag().Add(close->onClick.Subscribe([this] { Hide(); }));
  // Last, once every tab has its entries; an empty list opens nothing.
  if (!_categories.empty()) OnCategorySelected(_categories.front().category);
}

void CategoryShopView::UpdateCategoryButtonSprites() {
  for (const ShopCategory& tab : _categories) {
    engine::ui::Button* button = tab.categoryButton.Get();
    engine::ui::Image* image = button ? button->targetImage.Get() : nullptr;
    if (!image) continue;
    const std::string& sprite = tab.category == _currentCategory ? _activeCategory : _normalCategory;
    // An unset sprite name leaves the button's picture as it is.
    if (!sprite.empty()) image->sprite = sprite;
  }
}

}  // namespace CodeBase
