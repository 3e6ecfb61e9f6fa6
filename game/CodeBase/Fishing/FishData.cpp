#include "CodeBase/Fishing/FishData.h"

#include "engine/assets/AssetCheck.h"
#include "engine/assets/AssetReader.h"

namespace CodeBase {

namespace {

// The catalogue and the pop-up show both texts: an absent one is an error, not an empty label.
engine::LocalizedString ReadText(engine::AssetReader& r, const char* field) {
  if (!r.Has(field)) r.Error(field, "missing (a table and a key of the string tables)");
  return r.Localized(field);
}

}  // namespace

void FishData::Read(engine::AssetReader& r) {
  if (!r.Has("rarity")) r.Error("rarity", "missing (1 common to 100 rarest)");
  // Clamped here, so the weight and the catch bonus both see a rarity the draw can use.
  rarity = r.Int("rarity", kMinRarity, kMinRarity, kMaxRarity, engine::OutOfRange::Clamp);
  fishName = ReadText(r, "fishName");
  fishDescription = ReadText(r, "fishDescription");
  fishSprite = r.Name("fishSprite", "sprite");
  if (!r.Has("fishSprite")) r.Error("fishSprite", "missing (the name of a sprite)");
  if (r.String("fishPrefab").empty()) r.Error("fishPrefab", "missing (the name of a fish model prefab)");
  if (const engine::Prefab* model = r.PrefabRef("fishPrefab")) fishPrefab = *model;
  guid = r.String("guid");
  if (guid.empty()) r.Error("guid", "missing or empty: every fish needs its own fixed identity, written once");
}

void FishData::Check(engine::AssetCheck& check) const {
  if (guid.empty()) return;
  for (const FishData* other : check.Assets().All<FishData>()) {
    if (other == this) continue;
    if (other->guid == guid) check.Error("guid", "\"" + guid + "\" is also the guid of " + other->FileName());
  }
}

}  // namespace CodeBase
