// The forest scene: sky over a lake, seen through the camera, and the interface canvas over it
// with the header, the profile card, the corner buttons, the forest menu and its panels.
#include "Scenes/CatalogueUi.h"
#include "Scenes/ContentRoots.h"
#include "Scenes/CornerButtons.h"
#include "Scenes/HeaderUi.h"
#include "Scenes/MapPanel.h"
#include "Scenes/MenuUi.h"
#include "Scenes/PurchasesUi.h"
#include "Scenes/SceneCheck.h"
#include "Scenes/SceneNames.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

namespace Scenes {

void BuildForestScene(const SceneCheck& check) {
  ContentRoots roots = BuildContentRoots(engine::Color::FromHex("#BFE3F2"));
  // The lake fills the bottom 35 % of the view, edge to edge.
  const float viewHeight = 2 * roots.camera->orthographicSize;
  const float viewWidth = viewHeight * 9 / 16;
  auto& lake = engine::GameObject::Create("Lake", roots.world).AddComponent<engine::SpriteRenderer>();
  lake.color = engine::Color::FromHex("#3DA5FF");
  lake.size = {viewWidth, viewHeight * 0.35f};
  lake.Owner().SetLocalPosition({0, -viewHeight * 0.5f + lake.size.y * 0.5f, 0});
  BuildFishCatch(*roots.world, viewWidth, viewHeight);
  BuildHeader(*roots.ui);
  BuildProfileCard(*roots.ui);
  BuildCornerButtons(*roots.ui);
  BuildForestMenu(*roots.ui);
  BuildCatalogue(*roots.ui, engine::AssetDatabase::Shared(), check);
  BuildMap(*roots.ui, engine::AssetDatabase::Shared(), check);
  BuildPurchasesPanel(*roots.ui, engine::AssetDatabase::Shared(), check);
  BuildNewFishPopup(*roots.ui, nullptr);
}

}  // namespace Scenes
