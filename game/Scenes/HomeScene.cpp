// The home scene: the room with the character, seen through the camera against its warm
// background, and the interface canvas over it with the shops.
#include "Scenes/ContentRoots.h"
#include "Scenes/CornerButtons.h"
#include "Scenes/MapPanel.h"
#include "Scenes/PurchasesUi.h"
#include "Scenes/RoomWorld.h"
#include "Scenes/SceneCheck.h"
#include "Scenes/SceneNames.h"
#include "Scenes/ShopUi.h"
#include "engine/assets/AssetDatabase.h"

namespace Scenes {

void BuildHomeScene(const SceneCheck& check) {
  const ContentRoots roots = BuildContentRoots(engine::Color::FromHex("#F4EDE4"));
  const engine::AssetDatabase& data = engine::AssetDatabase::Shared();
  BuildCornerButtons(*roots.ui);
  auto& bloggers = BuildBloggersShop(*roots.ui, data, check);
  auto& house = BuildHouseShop(*roots.ui, data, check);
  BuildMap(*roots.ui, data, check);
  BuildPurchasesPanel(*roots.ui, data, check);
  BuildRoom(*roots.world, house, house._categories, check);
  BuildCharacter(*roots.world, bloggers, bloggers._items.size());
}

}  // namespace Scenes
