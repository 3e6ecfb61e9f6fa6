// The home scene: the room, seen through the camera against its warm background, and the
// interface canvas over it.
#include "Scenes/ContentRoots.h"
#include "Scenes/CornerButtons.h"
#include "Scenes/MapPanel.h"
#include "Scenes/PurchasesUi.h"
#include "Scenes/SceneCheck.h"
#include "Scenes/SceneNames.h"
#include "engine/assets/AssetDatabase.h"

namespace Scenes {

void BuildHomeScene(const SceneCheck& check) {
  ContentRoots roots = BuildContentRoots(engine::Color::FromHex("#F4EDE4"));
  BuildCornerButtons(*roots.ui);
  BuildMap(*roots.ui, engine::AssetDatabase::Shared(), check);
  BuildPurchasesPanel(*roots.ui, engine::AssetDatabase::Shared(), check);
}

}  // namespace Scenes
