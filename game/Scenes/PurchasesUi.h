#pragma once
// The purchases panel of both content scenes, `UI/Purchases`: a card over the room with the
// rewarded payouts under `Rewarded/<n>` (each with its `Claim` button and `Cooldown` panel) above
// the coins-to-money changers under `Changers/<n>` (each with its `Claim` button), and `Close`.
// Hidden; the scene controller constructs it with the header's counters and opens it.
#include "CodeBase/Shops/Purchases/PurchasesView.h"
#include "Scenes/SceneCheck.h"
#include "engine/Prefab.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/ui/RectTransform.h"

namespace Scenes {

// The shipped entries, in display order, by asset name.
inline constexpr const char* kRewardedItems[] = {"Purchases/RewardedMoney", "Purchases/RewardedCoins"};
inline constexpr const char* kChangers[] = {"Purchases/Changer10", "Purchases/Changer50", "Purchases/Changer200"};

engine::Prefab RewardedEntryPrefab();
engine::Prefab ChangerEntryPrefab();

// An entry whose asset is not loaded is reported and left out.
CodeBase::PurchasesView& BuildPurchasesPanel(engine::ui::RectTransform& ui, const engine::AssetDatabase& data,
                                             const SceneCheck& check);

}  // namespace Scenes
