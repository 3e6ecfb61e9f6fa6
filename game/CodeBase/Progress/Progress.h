#pragma once
// Everything the player owns between runs. Queries take the first matching entry in list
// order, so a stored record with several entries of one category acts on the first only.
#include <cstdint>
#include <string>
#include <vector>

#include "CodeBase/Progress/ItemProgress.h"

namespace CodeBase {

class Progress {
 public:
  // A new record: no money, coins or subscribers, level 0, item 0 of every category owned and selected.
  Progress();

  bool IsPurchased(ItemCategory category, std::int32_t id) const;
  void AddPurchased(ItemCategory category, std::int32_t id);
  std::int32_t GetSelectedId(ItemCategory category, std::int32_t fallbackId) const;
  void SetSelected(ItemCategory category, std::int32_t id);
  // Every category without a selection gets item 0 owned and selected, as in a new record, so
  // a damaged or older record never leaves the starting items unowned. Entries the shops do
  // not know (other categories, ids beyond a list) are kept as they are.
  void EnsureStartingItems();

  // Stored in this order.
  std::int32_t moneyCount = 0;
  std::int32_t coinsCount = 0;
  std::int32_t subscribersCount = 0;
  std::int32_t level = 0;
  std::vector<ItemProgress> selectedItems;
  std::vector<ItemProgress> purchasedItems;
  std::vector<std::string> caughtFish;  // fish guids in order of first catch
};

void WriteJson(engine::JsonWriter& writer, const Progress& progress);
void ReadJson(engine::RecordReader& reader, Progress& progress);

}  // namespace CodeBase
