#pragma once
// The shop panel behind every shop: builds one entry per item of each category (automatic items
// priced from the balancing data's ladders), shows one category at a time opened on the saved
// selection, selects owned items, previews the others with the buy button, buys, and reverts an
// unbought preview when the category changes or the shop closes.
//
// OnSelected(id, category) is the id now shown in a category (frames and room objects follow
// it); OnApplied(item) hands out the copy of an owned item that was selected or of one just
// bought. The record changes only in memory: the save service writes it at its next save.
#include <map>
#include <vector>

#include "CodeBase/Counters/Counter.h"
#include "CodeBase/Counters/LevelUpButton.h"
#include "CodeBase/Counters/SubscribersView.h"
#include "CodeBase/Infrastructure/Price.h"
#include "CodeBase/Menu/UI_Panel.h"
#include "CodeBase/Progress/ItemCategory.h"
#include "CodeBase/Progress/Progress.h"
#include "CodeBase/Shops/BuyButton.h"
#include "CodeBase/Shops/ItemData.h"
#include "CodeBase/Shops/ShopItem.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Prefab.h"
#include "engine/Ref.h"
#include "engine/localisation/LocalizedText.h"
#include "engine/ui/Button.h"

namespace CodeBase {

class BaseShop : public UI_Panel {
 public:
  // Scene data.
  engine::Ref<engine::GameObject> _itemsPanel;  // layout parent of the entries of every category
  engine::Prefab _itemPrefab;                   // its root holds a ShopItem
  engine::Ref<BuyButton> _buyButton;
  engine::Ref<engine::ui::Button> _hideButton;  // the concrete shop binds it to Hide
  engine::Ref<engine::LocalizedText> _nameStringEvent;  // the name of the item last selected or previewed
  engine::Ref<LevelUpButton> _levelUpButton;
  bool _needSort = false;  // order each category's entries on screen by threshold (ids stay)

  // Called once per scene by its controller: stores the counters, the live record (may be null:
  // every step that uses it is skipped) and the subscribers view, then runs Construct(), in which
  // the concrete shop builds its categories and opens the first.
  void Construct(Counter& money, Counter& coins, Progress* progress, SubscribersView* subscribers);
  void Construct() override {}

  void Show() override;
  // Reverts an unbought preview first, then hides and raises onHide.
  void Hide() override;

  // Selects (owned or default) or previews (otherwise) one entry; the entries call it when tapped.
  void SelectSkin(const ItemData& data, int id, ItemCategory category);
  // The first icon record of the kind in the balancing data, or nullptr.
  const Price* GetPriceByType(PriceType priceType) const;
  // The data of the built entry with that id, or nullptr.
  const ItemData* GetItemByCategory(ItemCategory category, int id) const;

  Progress* ProgressRecord() const { return _progress; }
  ItemCategory CurrentCategory() const { return _currentCategory; }
  // The built entries of a category in id order (empty when not built).
  std::vector<ShopItem*> Entries(ItemCategory category) const;

  engine::Event<> onShow;
  engine::Event<> onHide;
  engine::Event<int, ItemCategory> OnSelected;
  engine::Event<const ItemData&> OnApplied;

 protected:
  virtual void UpdateCategoryButtonSprites() = 0;

  void BuildAllItemsByCategory(const std::vector<const ItemData*>& items, ItemCategory category, int categoryOrder);
  void OnCategorySelected(ItemCategory category);

  // The automatic ladder, in single precision with halves to even.
  static int LerpInt(int min, int max, int idx, int count);
  static int LerpLevelIndex(int k, int n, int levelsCount);

  std::map<ItemCategory, std::vector<engine::Ref<ShopItem>>> _categoryItems;
  ItemCategory _currentCategory = ItemCategory::Skin;
  Progress* _progress = nullptr;

 private:
  void BuyItem(const ItemData& data, int id, ItemCategory category);
  void RollbackCurrentCategoryIfNeeded();
  // Shows the saved selection of the current category again after a preview.
  void RevertTo(int target);
  int EntryCount(ItemCategory category) const;
  int ClampedSelection(ItemCategory category) const;
  ShopItem* Entry(ItemCategory category, int id) const;
  void ShowName(const ItemData& data);

  std::map<ItemCategory, int> _selectedIndexByCategory;
  Counter* _money = nullptr;
  Counter* _coins = nullptr;
  engine::Ref<SubscribersView> _subscribers;
};

}  // namespace CodeBase
