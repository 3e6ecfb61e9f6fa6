#pragma once
// The forest's fish screens: the catalogue card with its rarity tabs over every shipped fish, the
// new-fish pop-up, and the catch display with the weighted draw in the world. The forest's
// controller constructs and wires them.
namespace engine {
class AssetDatabase;
class GameObject;
}  // namespace engine
namespace engine::ui {
class RectTransform;
}

namespace CodeBase {
class FishCatcher;
class FishingSystem;
class FishingView;
class NewFishPanel;
}  // namespace CodeBase

namespace Scenes {

class SceneCheck;

// The highest rarity of a simple and of a rare fish; above it a fish is mythical.
inline constexpr int kSimpleRarityMax = 30, kRareRarityMax = 70;

// `Catalogue` (inactive) under the interface root: the tabs Simple, Rare and Mythical over the
// shipped fish, each tab's fish by rising rarity; entries are named after their fish's file.
CodeBase::FishingView& BuildCatalogue(engine::ui::RectTransform& ui, const engine::AssetDatabase& data,
                                      const SceneCheck& check);
// `NewFish` (inactive) under the interface root: a full-screen modal with the fish's picture,
// name and description over its claim button. `results` is the panel whose showing drops it.
CodeBase::NewFishPanel& BuildNewFishPopup(engine::ui::RectTransform& ui, engine::GameObject* results);
// `FishCatch` under the world root: the catch display, with the model appearing above the lake's
// edge and gliding towards the pier, and the weighted draw.
struct FishCatch {
  CodeBase::FishCatcher* catcher = nullptr;
  CodeBase::FishingSystem* system = nullptr;
};
FishCatch BuildFishCatch(engine::GameObject& world, float viewWidth, float viewHeight);

}  // namespace Scenes
