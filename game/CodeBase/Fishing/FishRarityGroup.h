#pragma once
// One tab of the fish catalogue: its button, its rarity group and the fish listed under it.
#include <vector>

#include "CodeBase/Fishing/FishData.h"
#include "CodeBase/Fishing/RarityType.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"

namespace CodeBase {

struct FishRarityGroup {
  engine::Ref<engine::ui::Button> rarityButton;
  RarityType rarityType = RarityType::Simple;
  std::vector<const FishData*> fishes;
};

}  // namespace CodeBase
