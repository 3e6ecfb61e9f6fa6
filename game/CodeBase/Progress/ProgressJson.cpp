// The stored form of the progress record: keys named as the fields, in field order.
#include "CodeBase/Progress/Progress.h"
#include "engine/persist/JsonWriter.h"
#include "engine/persist/RecordReader.h"

namespace CodeBase {

namespace {
void WriteItems(engine::JsonWriter& w, const std::vector<ItemProgress>& items) {
  w.BeginArray();
  // The item overload is declared in ItemProgress.h, so it can be called above its definition.
  // List order is written unchanged because lookups take the first matching entry.
  for (const auto& item : items) WriteJson(w, item);
  w.EndArray();
}
}  // namespace

void WriteJson(engine::JsonWriter& w, const ItemProgress& item) {
  w.BeginObject();
  w.Key("id");
  w.Int(item.id);
  w.Key("category");
  w.Enum(item.category);
  w.EndObject();
}

// ItemProgress has no default constructor, so reading starts from item 0 of Skin and hands both
// fields to the reader to fill.
ItemProgress ReadItemProgress(engine::RecordReader& r) {
  ItemProgress item(0, ItemCategory::Skin);
  r.Int("id", item.id);
  r.Enum("category", item.category);
  return item;
}

void WriteJson(engine::JsonWriter& w, const Progress& p) {
  w.BeginObject();
  w.Key("moneyCount");
  w.Int(p.moneyCount);
  w.Key("coinsCount");
  w.Int(p.coinsCount);
  w.Key("subscribersCount");
  w.Int(p.subscribersCount);
  w.Key("level");
  w.Int(p.level);
  w.Key("selectedItems");
  WriteItems(w, p.selectedItems);
  w.Key("purchasedItems");
  WriteItems(w, p.purchasedItems);
  w.Key("caughtFish");
  w.BeginArray();
  for (const auto& guid : p.caughtFish) w.String(guid);
  w.EndArray();
  w.EndObject();
}

// These keys must stay identical to those in WriteJson: renaming one on one side alone would cut
// the stored value off from its field.
void ReadJson(engine::RecordReader& r, Progress& p) {
  r.Int("moneyCount", p.moneyCount);
  r.Int("coinsCount", p.coinsCount);
  r.Int("subscribersCount", p.subscribersCount);
  r.Int("level", p.level);
  r.List<ItemProgress>("selectedItems", p.selectedItems, ReadItemProgress);
  r.List<ItemProgress>("purchasedItems", p.purchasedItems, ReadItemProgress);
  r.StringList("caughtFish", p.caughtFish);
}

}  // namespace CodeBase
