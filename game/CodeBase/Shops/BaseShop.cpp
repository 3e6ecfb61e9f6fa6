/*
 * Builds shop entries per category, previews and sells them, and keeps the shown choice apart from
 * the saved one. _selectedIndexByCategory holds what is on show, which may be unowned; _progress
 * holds purchases and the saved selection. SelectSkin applies an owned item at once and offers an
 * unowned one through the buy button, which leads to BuyItem. Changing category or hiding the shop
 * takes an unowned preview back to the saved item. Categories must be built before they are
 * selected, as an empty one shows nothing.
 */
#include "CodeBase/Shops/BaseShop.h"

#include <algorithm>
#include <string>

#include "CodeBase/Infrastructure/AudioPooler.h"
#include "CodeBase/Infrastructure/Bootstrap.h"
#include "CodeBase/Infrastructure/GlobalConfigs.h"
#include "engine/Log.h"
#include "engine/Math.h"

namespace CodeBase {

namespace {

const GlobalConfigs* Configs() {
  const Bootstrap* root = Bootstrap::Instance();
  return root ? root->GlobalConfigs() : nullptr;
}

void PlaySound(SoundType type) {
  const Bootstrap* root = Bootstrap::Instance();
  if (AudioPooler* pooler = root ? root->AudioPooler().Get() : nullptr) pooler->PlaySound(type);
}

// The smallest and largest value of a ladder; both 0 for an empty one.
std::pair<int, int> Ends(const std::vector<int>& ladder) {
  if (ladder.empty()) return {0, 0};
  const auto [lo, hi] = std::minmax_element(ladder.begin(), ladder.end());
  return {*lo, *hi};
}

// With hi below lo the result is lo, so an empty list's bounds of 0 and -1 give 0. std::clamp does
// not allow such bounds.
int Clamp(int v, int lo, int hi) { return std::max(lo, std::min(v, hi)); }

}  // namespace

// The counters are kept by address, so they must outlive the shop. All four are stored before the
// parameterless Construct runs.
void BaseShop::Construct(Counter& money, Counter& coins, Progress* progress, SubscribersView* subscribers) {
  _money = &money;
  _coins = &coins;
  _progress = progress;
  _subscribers = subscribers;
  Construct();
}

void BaseShop::Show() {
  UI_Panel::Show();
  onShow.Raise();
}

void BaseShop::Hide() {
  const int count = EntryCount(_currentCategory);
  if (count > 0 && _progress) {
    auto remembered = _selectedIndexByCategory.find(_currentCategory);
    // Falls back to the saved id when nothing in this category has been shown yet.
    const int shown =
        remembered != _selectedIndexByCategory.end() ? remembered->second : _progress->GetSelectedId(_currentCategory, 0);
    if (!_progress->IsPurchased(_currentCategory, shown)) RevertTo(ClampedSelection(_currentCategory));
  }
  UI_Panel::Hide();
  onHide.Raise();
}

const Price* BaseShop::GetPriceByType(PriceType priceType) const {
  const GlobalConfigs* configs = Configs();
  return configs ? configs->FindPrice(priceType) : nullptr;
}

const ItemData* BaseShop::GetItemByCategory(ItemCategory category, int id) const {
  const ShopItem* entry = Entry(category, id);
  return entry ? &entry->GetData() : nullptr;
}

// An entry destroyed since the build stays in the result as a null pointer, so the others keep
// their positions; callers must test the pointers.
std::vector<ShopItem*> BaseShop::Entries(ItemCategory category) const {
  std::vector<ShopItem*> out;
  auto it = _categoryItems.find(category);
  if (it != _categoryItems.end())
    for (const auto& ref : it->second) out.push_back(ref.Get());
  return out;
}

int BaseShop::EntryCount(ItemCategory category) const {
  auto it = _categoryItems.find(category);
  return it == _categoryItems.end() ? 0 : static_cast<int>(it->second.size());
}

ShopItem* BaseShop::Entry(ItemCategory category, int id) const {
  auto it = _categoryItems.find(category);
  if (it == _categoryItems.end() || id < 0 || id >= static_cast<int>(it->second.size())) return nullptr;
  return it->second[static_cast<std::size_t>(id)].Get();
}

// The saved selection, clamped into the category's list; 0 without a record. A stored id that
// no list has (an older or hand-edited record) is never used as an index.
int BaseShop::ClampedSelection(ItemCategory category) const {
  if (!_progress) return 0;
  // With 5 entries a stored 7 becomes 4.
  return Clamp(_progress->GetSelectedId(category, 0), 0, EntryCount(category) - 1);
}

void BaseShop::ShowName(const ItemData& data) {
  if (engine::LocalizedText* name = _nameStringEvent.Get()) name->SetStringReference(data.nameLocalized);
}

void BaseShop::BuildAllItemsByCategory(const std::vector<const ItemData*>& items, ItemCategory category,
                                       int categoryOrder) {
  const GlobalConfigs* configs = Configs();
  if (!configs)
    engine::Log::ErrorOnce("BaseShop-no-configs", "BaseShop '" + Owner().Name() +
                                                      "': no balancing data; automatic items cost 0 and unlock at 0");
  static const std::vector<int> kNoLadder;
  const auto [moneyMin, moneyMax] = Ends(configs ? configs->moneyPriceLadder : kNoLadder);
  const auto [coinMin, coinMax] = Ends(configs ? configs->coinPriceLadder : kNoLadder);
  std::vector<int> steps;
  if (configs)
    for (const GlobalConfigs::Level& level : configs->levels) steps.push_back(level.requiredSubscribers);
  // At least one step must exist, because the unlock threshold is read from this list by index.
  if (steps.empty()) steps.push_back(0);

  // An automatic item pays in money when its position and the tab's differ in parity, so the
  // currencies alternate along a list and from one tab to the next.
  auto isMoney = [categoryOrder](int i) { return ((i ^ categoryOrder) & 1) != 0; };
  const int n = static_cast<int>(items.size());
  // The automatic items are counted before any is built, since spreading prices evenly needs the
  // total for each currency. Items with their own price are left out of the counts and so do not
  // stretch the spread.
  int autoCount = 0, moneyCount = 0, coinCount = 0;
  for (int i = 0; i < n; ++i) {
    if (!items[static_cast<std::size_t>(i)] || items[static_cast<std::size_t>(i)]->overrideAutoPrice) continue;
    ++autoCount;
    ++(isMoney(i) ? moneyCount : coinCount);
  }

  std::vector<engine::Ref<ShopItem>>& list = _categoryItems[category];
  int moneyDone = 0, coinDone = 0, autoDone = 0;
  for (int id = 0; id < n; ++id) {
    const ItemData* asset = items[static_cast<std::size_t>(id)];
    if (!asset) continue;
    // Prices and thresholds are written into a copy, which leaves the shared asset as it was.
    ItemData copy = *asset;
    if (!copy.overrideAutoPrice) {
      if (isMoney(id)) {
        copy.priceType = PriceType::Money;
        // Three automatic money items on a ladder from 100 to 500 cost 100, 300 and 500. Just the
        // ladder's ends matter, not the values between them.
        copy.price = LerpInt(moneyMin, moneyMax, moneyDone++, std::max(moneyCount, 1));
      } else {
        copy.priceType = PriceType::Coin;
        copy.price = LerpInt(coinMin, coinMax, coinDone++, std::max(coinCount, 1));
      }
      // The unlock steps count automatic items of both currencies together: four of them over ten
      // levels take the level indexes 0, 3, 6 and 9.
      const int step = LerpLevelIndex(autoDone++, std::max(autoCount, 1), static_cast<int>(steps.size()));
      copy.subscribersUnlock = steps[static_cast<std::size_t>(step)];
    }
    ShopItem* entry = engine::Instantiate<ShopItem>(_itemPrefab, _itemsPanel.Get());
    if (!entry) {
      engine::Log::ErrorOnce("BaseShop-no-entry-" + Owner().Name(),
                             "BaseShop '" + Owner().Name() + "': the entry template makes no ShopItem");
      continue;
    }
    entry->Owner().SetName(std::to_string(id));  // scripts find entries by id
    entry->Construct(copy, this, id, category, _subscribers.Get(), _levelUpButton.Get());
    list.emplace_back(entry);
    if ((_progress && _progress->IsPurchased(category, id)) || copy.isDefault) entry->HidePricePanel();
  }

  // Sorting changes the order on screen alone. The list itself must stay as built, because Entry
  // uses the id as an index into it. The stable sort leaves items with equal thresholds in list
  // order.
  if (_needSort) {
    std::vector<ShopItem*> sorted;
    for (const auto& ref : list)
      if (ShopItem* e = ref.Get()) sorted.push_back(e);
    std::stable_sort(sorted.begin(), sorted.end(), [](const ShopItem* a, const ShopItem* b) {
      return a->GetData().subscribersUnlock < b->GetData().subscribersUnlock;
    });
    for (std::size_t rank = 0; rank < sorted.size(); ++rank) sorted[rank]->Owner().SetSiblingIndex(static_cast<int>(rank));
  }
}

int BaseShop::LerpInt(int min, int max, int idx, int count) {
  // A single item gets the top of the range, which also avoids dividing by zero below.
  if (count < 2) return max;
  const float t = engine::Clamp01(static_cast<float>(idx) / static_cast<float>(count - 1));
  const float lo = static_cast<float>(min);
  const float hi = static_cast<float>(max);
  const float v = lo + (hi - lo) * t;
  // Halves go to the even number: the middle of three prices from 100 to 105 is 102.5 and becomes
  // 102.
  return engine::RoundHalfEvenToInt32(v);
}

// Spreads n items over the levels, first item on the first level and last on the last. Three items
// over four levels fall on 0, 1.5 and 3, which rounds to 0, 2 and 3. A single item gets the last
// level.
int BaseShop::LerpLevelIndex(int k, int n, int levelsCount) {
  if (levelsCount <= 0) return 0;
  const int last = levelsCount - 1;
  if (n < 2) return last;
  const float t = engine::Clamp01(static_cast<float>(k) / static_cast<float>(n - 1));
  const float v = t * static_cast<float>(last);
  return Clamp(engine::RoundHalfEvenToInt32(v), 0, last);
}

void BaseShop::OnCategorySelected(ItemCategory category) {
  // Must come before _currentCategory changes, since the rollback works on the category being
  // left.
  RollbackCurrentCategoryIfNeeded();
  _currentCategory = category;
  for (const auto& [built, entries] : _categoryItems)
    for (const auto& ref : entries)
      if (ShopItem* e = ref.Get()) e->Owner().SetActive(built == category);
  const int count = EntryCount(category);
  if (count == 0) return;
  const int id = ClampedSelection(category);
  _selectedIndexByCategory[category] = id;
  if (ShopItem* entry = Entry(category, id)) SelectSkin(entry->GetData(), id, category);
  UpdateCategoryButtonSprites();
}

void BaseShop::SelectSkin(const ItemData& data, int id, ItemCategory category) {
  _selectedIndexByCategory[category] = id;
  ShowName(data);
  // A default item counts as owned without a purchase record.
  const bool owned = (_progress && _progress->IsPurchased(category, id)) || data.isDefault;
  BuyButton* buy = _buyButton.Get();
  if (owned) {
    if (buy) buy->HideButton();
    // For an owned item, selecting is also saving and applying. An unowned one is neither saved
    // nor applied until BuyItem succeeds.
    if (_progress) _progress->SetSelected(category, id);
    OnApplied.Raise(data);
  } else {
    // A locked entry is shown, never offered: a category can open on a saved id that a shorter
    // list clamped onto an entry still locked.
    const ShopItem* entry = Entry(category, id);
    if (entry && !entry->IsUnlocked()) {
      if (buy) buy->HideButton();
    } else if (buy) {
      // The click comes later, so the callback keeps its own copy of the data and looks the shop
      // up again; if the shop is gone, the click does nothing.
      engine::Ref<BaseShop> self(this);
      buy->ShowButton(data.price, data.priceType, [self, data, id, category] {
        if (BaseShop* shop = self.Get()) shop->BuyItem(data, id, category);
      });
    }
  }
  OnSelected.Raise(id, category);
}

void BaseShop::BuyItem(const ItemData& data, int id, ItemCategory category) {
  ShopItem* entry = Entry(category, id);
  if (!entry || !entry->IsUnlocked()) return;
  // The price and currency charged come from the entry as built, not from the data passed in.
  const ItemData& item = entry->GetData();
  Counter* paying = item.priceType == PriceType::Coin ? _coins : item.priceType == PriceType::Money ? _money : nullptr;
  // An item whose price type is neither coin nor money has no counter and ends here too, with the
  // same sound as too small a balance. A balance equal to the price is enough.
  if (!paying || paying->CounterValue() < item.price) {
    PlaySound(SoundType::NoMoney);
    return;
  }
  paying->SubtractValue(item.price);
  if (_progress) {
    // The purchase is recorded before the events below are raised, so a listener that checks
    // ownership already finds the item bought.
    _progress->AddPurchased(category, id);
    _progress->SetSelected(category, id);
  }
  if (BuyButton* buy = _buyButton.Get()) buy->HideButton();
  PlaySound(SoundType::Buy);
  OnSelected.Raise(id, category);
  if (ShopItem* bought = Entry(category, id)) bought->HidePricePanel();
  OnApplied.Raise(data);
}

void BaseShop::RollbackCurrentCategoryIfNeeded() {
  const int count = EntryCount(_currentCategory);
  if (count == 0) return;
  auto remembered = _selectedIndexByCategory.find(_currentCategory);
  const int shown = remembered != _selectedIndexByCategory.end() ? Clamp(remembered->second, 0, count - 1) : 0;
  // A default item without a purchase record goes on to RevertTo as well. SelectSkin saved it when
  // it was shown, so the revert lands on the same item.
  if (_progress && _progress->IsPurchased(_currentCategory, shown)) return;
  RevertTo(ClampedSelection(_currentCategory));
}

// Restores the selection on show without writing to _progress, and raises OnSelected but not
// OnApplied, because the saved item was not replaced by the preview.
void BaseShop::RevertTo(int target) {
  _selectedIndexByCategory[_currentCategory] = target;
  if (BuyButton* buy = _buyButton.Get()) buy->HideButton();
  // The name follows too, so a closed preview never leaves its name under the saved item.
  if (const ShopItem* entry = Entry(_currentCategory, target)) ShowName(entry->GetData());
  OnSelected.Raise(target, _currentCategory);
}

}  // namespace CodeBase
