#pragma once
// One entry of a shop list: picture, price with its currency, unlock threshold, "new" label and
// selection frame. Its price panel is visible exactly while it is unlocked and not owned.
#include "CodeBase/Progress/ItemCategory.h"
#include "CodeBase/Shops/BaseItem.h"
#include "CodeBase/Shops/ItemData.h"

namespace CodeBase {

class BaseShop;

class ShopItem : public BaseItem {
 public:
  // Template data.
  engine::Ref<engine::ui::Text> _price;
  engine::Ref<engine::ui::Image> _priceIcon;
  engine::Ref<engine::GameObject> _pricePanel;
  engine::Ref<engine::ui::Image> _bgImage;

  // Called once by the shop that made this entry.
  void Construct(const ItemData& data, BaseShop* shop, int id, ItemCategory category, SubscribersView* subscribersView,
                 LevelUpButton* levelUpButton);
  void HidePricePanel();
  const ItemData& GetData() const { return _data; }
  int Id() const { return _id; }
  ItemCategory Category() const { return _category; }
  bool IsSelected() const { return _isSelected; }

 protected:
  void SelectItem() override;
  void Lock() override;
  void Unlock(bool showMessage) override;
  bool CheckSubscribersData() override;

 private:
  void FillValues();
  bool IsOwned() const;
  void HandleSelected(int id, ItemCategory category);

  ItemData _data;  // the shop's copy, with the automatic values written in
  engine::Ref<BaseShop> _shop;
  int _id = 0;
  bool _isSelected = false;
  ItemCategory _category = ItemCategory::Skin;
};

}  // namespace CodeBase
