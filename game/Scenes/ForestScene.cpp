// The forest scene: sky over a lake, seen through the camera, with the character holding the
// equipped rod and the catch display, and the interface canvas over it with the header, the
// profile card, the corner buttons, the forest menu, the shops, the fish catalogue and the
// new-fish pop-up.
#include "Scenes/CatalogueUi.h"
#include "Scenes/CommentsFeed.h"
#include "Scenes/ContentRoots.h"
#include "Scenes/CornerButtons.h"
#include "Scenes/ForestWorld.h"
#include "Scenes/HeaderUi.h"
#include "Scenes/MapPanel.h"
#include "Scenes/MenuUi.h"
#include "Scenes/PurchasesUi.h"
#include "Scenes/RoomWorld.h"
#include "Scenes/SceneCheck.h"
#include "Scenes/SceneNames.h"
#include "Scenes/ShopUi.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

namespace Scenes {

void BuildForestScene(const SceneCheck& check) {
  ContentRoots roots = BuildContentRoots(engine::Color::FromHex("#BFE3F2"));
  const engine::AssetDatabase& data = engine::AssetDatabase::Shared();
  // The lake fills the bottom 35 % of the view, edge to edge.
  const float viewHeight = 2 * roots.camera->orthographicSize;
  const float viewWidth = viewHeight * 9 / 16;
  auto& lake = engine::GameObject::Create("Lake", roots.world).AddComponent<engine::SpriteRenderer>();
  lake.color = engine::Color::FromHex("#3DA5FF");
  lake.size = {viewWidth, viewHeight * 0.35f};
  lake.Owner().SetLocalPosition({0, -viewHeight * 0.5f + lake.size.y * 0.5f, 0});
  // A plank pier from the left shore into the lake, on which the character stands.
  constexpr float kPierTop = -4.0f, kPierThickness = 0.6f;
  auto& pier = engine::GameObject::Create("Pier", roots.world).AddComponent<engine::SpriteRenderer>();
  pier.color = engine::Color::FromHex("#8A5A36");
  pier.size = {viewWidth * 0.55f, kPierThickness};
  pier.sortingOrder = 5;
  pier.Owner().SetLocalPosition({-viewWidth * 0.5f + pier.size.x * 0.5f, kPierTop - kPierThickness * 0.5f, 0});
  const FishCatch fishCatch = BuildFishCatch(*roots.world, viewWidth, viewHeight);
  BuildHeader(*roots.ui);
  BuildProfileCard(*roots.ui);
  BuildCornerButtons(*roots.ui);
  BuildCommentsFeed(*roots.ui, engine::AssetDatabase::Shared(), check);
  BuildForestMenu(*roots.ui);
  auto& bloggers = BuildBloggersShop(*roots.ui, data, check);
  auto& rods = BuildRodsShop(*roots.ui, data, check);
  BuildCatalogue(*roots.ui, data, check);
  BuildMap(*roots.ui, data, check);
  BuildPurchasesPanel(*roots.ui, data, check);
  BuildNewFishPopup(*roots.ui, nullptr);
  engine::GameObject& character = BuildCharacter(*roots.world, bloggers, bloggers._items.size());
  character.SetLocalPosition({-viewWidth * 0.2f, kPierTop - 0.12f, 0});
  BuildRods(character, rods, *fishCatch.system, rods._items.size());
}

}  // namespace Scenes
