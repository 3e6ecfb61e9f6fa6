#pragma once
// The two shop panels of the home scene, as cards over the room: `UI/Bloggers` (the skins, one
// category) and `UI/House` (the room items, one tab per category). Each has its entries under
// `List` (named by id), `Buy`, `Close` and `Name`; the house shop its tabs under `Tabs/<Category>`.
// Both start hidden; the scene controller constructs and opens them.
#include "CodeBase/Shops/CategoryShopView.h"
#include "CodeBase/Shops/ShopView.h"
#include "Scenes/SceneCheck.h"
#include "engine/Math.h"
#include "engine/Prefab.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/ui/RectTransform.h"

namespace Scenes {

// The entry template the shops copy: background card, the light disc (`disc`) with the icon over
// it, selection frame, lock overlay with the threshold, "new" label and the price panel.
engine::Prefab ShopEntryPrefab(engine::Color disc);

CodeBase::ShopView& BuildBloggersShop(engine::ui::RectTransform& ui, const engine::AssetDatabase& data,
                                      const SceneCheck& check);
// The forest's rods shop, `UI/Rods`: the fishing rods, one category.
CodeBase::ShopView& BuildRodsShop(engine::ui::RectTransform& ui, const engine::AssetDatabase& data,
                                  const SceneCheck& check);
CodeBase::CategoryShopView& BuildHouseShop(engine::ui::RectTransform& ui, const engine::AssetDatabase& data,
                                           const SceneCheck& check);

}  // namespace Scenes
