#pragma once
// One tab of a shop: its category, its tab button (may be unset) and its items in id order.
// An item's id is its position in `_items`.
#include <vector>

#include "CodeBase/Progress/ItemCategory.h"
#include "CodeBase/Shops/ItemData.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"

namespace CodeBase {

struct ShopCategory {
  ItemCategory category = ItemCategory::Skin;
  engine::Ref<engine::ui::Button> categoryButton;
  std::vector<const ItemData*> _items;  // a null entry is an empty slot: its id is used up
};

}  // namespace CodeBase
