#pragma once
// One fish of the forest ("Data/Fishing/Fish"): its rarity from 1 (common) to 100 (rarest), which
// also sizes the catch bonus, its localised name and description, its picture for the catalogue
// and the pop-up, the model shown at the catch, and its identity `guid`, which the progress record
// stores for every fish caught.
//
// The guid is written into the file once, when the fish is authored (tools/fish), and never made
// at load: a new identity each run would empty the catalogue. An empty guid, or one that another
// fish has too, stops the load.
#include <string>

#include "engine/Prefab.h"
#include "engine/assets/DataAsset.h"
#include "engine/localisation/Locale.h"

namespace CodeBase {

class FishData : public engine::DataAsset {
 public:
  static constexpr const char* kKind = "Data/Fishing/Fish";
  static constexpr int kMinRarity = 1;
  static constexpr int kMaxRarity = 100;

  int rarity = kMinRarity;  // 1 common .. 100 rarest
  engine::LocalizedString fishName;
  engine::LocalizedString fishDescription;
  std::string fishSprite;   // sprite name
  engine::Prefab fishPrefab;
  std::string guid;

  void Read(engine::AssetReader& reader) override;
  void Check(engine::AssetCheck& check) const override;
};

}  // namespace CodeBase
