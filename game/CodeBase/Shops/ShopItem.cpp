/*
 * Shows one shop item and keeps its lock, price panel and selection frame in step with the shop.
 * Construct stores the data, fills the visuals, then settles the lock state from the subscriber
 * count and the progress record. A click passes through SelectItem to the shop, and the shop's
 * OnSelected event comes back to HandleSelected, which switches the frame.
 */
#include "CodeBase/Shops/ShopItem.h"

#include "CodeBase/Infrastructure/DataExtentions.h"
#include "CodeBase/Shops/BaseShop.h"

namespace CodeBase {

void ShopItem::Construct(const ItemData& data, BaseShop* shop, int id, ItemCategory category,
                         SubscribersView* subscribersView, LevelUpButton* levelUpButton) {
  _data = data;
  _shop = shop;
  _id = id;
  _category = category;
  ResetTransforms();
  FillValues();
  BindSelectButton();
  // The bag goes with this entry, so a destroyed entry leaves the shop's event.
  if (shop) Bag().Add(shop->OnSelected.Subscribe([this](int i, ItemCategory c) { HandleSelected(i, c); }));
  _subscribersView = subscribersView;
  _levelUpButton = levelUpButton;
  // Starts from the locked look, with the price panel hidden, and opens the item only if the
  // threshold is met. The subscriber view must be set by now, because CheckSubscribersData reads
  // it.
  Lock();
  if (!_unlocked && CheckSubscribersData()) Unlock(false);
  if (engine::GameObject* label = _newLabel.Get()) label->SetActive(_data.isNew);
  SubscribeToLevelUps();
}

void ShopItem::FillValues() {
  if (engine::ui::Image* icon = _priceIcon.Get()) {
    BaseShop* shop = _shop.Get();
    if (const Price* p = shop ? shop->GetPriceByType(_data.priceType) : nullptr) icon->sprite = p->priceIcon;
  }
  if (engine::ui::Text* price = _price.Get()) price->text = DataExtentions::ToCounter(_data.price);
  if (engine::ui::Image* icon = _icon.Get()) icon->sprite = _data.icon;
  if (engine::ui::Text* threshold = _subscribers.Get()) threshold->text = DataExtentions::ToCounter(_data.subscribersUnlock);
  // Without a background sprite in the data, the template's own background stays.
  if (!_data.bgSprite.empty())
    if (engine::ui::Image* bg = _bgImage.Get()) bg->sprite = _data.bgSprite;
}

void ShopItem::HidePricePanel() {
  if (engine::GameObject* panel = _pricePanel.Get()) panel->SetActive(false);
}

void ShopItem::SelectItem() {
  if (BaseShop* shop = _shop.Get()) shop->SelectSkin(_data, _id, _category);
}

void ShopItem::Lock() {
  BaseItem::Lock();
  HidePricePanel();
}

void ShopItem::Unlock(bool showMessage) {
  BaseItem::Unlock(showMessage);
  // Runs after the base unlock; an owned item keeps its price hidden.
  if (!IsOwned())
    if (engine::GameObject* panel = _pricePanel.Get()) panel->SetActive(true);
}

bool ShopItem::CheckSubscribersData() {
  const SubscribersView* view = _subscribersView.Get();
  // A missing view counts as 0 subscribers, so an item with a threshold of 0 still unlocks.
  return (view ? view->SubscribersCount() : 0) >= _data.subscribersUnlock;
}

bool ShopItem::IsOwned() const {
  // A default item is owned even without a shop or progress record.
  if (_data.isDefault) return true;
  const BaseShop* shop = _shop.Get();
  const Progress* progress = shop ? shop->ProgressRecord() : nullptr;
  return progress && progress->IsPurchased(_category, _id);
}

void ShopItem::HandleSelected(int id, ItemCategory category) {
  // Both must match, because ids are positions within one category: item 3 of Floor and item 3 of
  // Wall share an id.
  if (id == _id && category == _category) {
    _isSelected = true;
    if (engine::ui::Image* frame = _frame.Get()) frame->SetEnabled(true);
  } else if (_isSelected) {
    if (engine::ui::Image* frame = _frame.Get()) frame->SetEnabled(false);
    _isSelected = false;
  }
}

}  // namespace CodeBase
