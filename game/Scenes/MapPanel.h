#pragma once
// The map card shared by both content scenes: the house and forest markers with their lock
// overlays and thresholds, and the unlock pop-up. The scene's controller constructs it.
namespace engine {
class AssetDatabase;
}
namespace engine::ui {
class RectTransform;
}

namespace CodeBase {
class MapView;
}

namespace Scenes {

class SceneCheck;

// Builds `Map` (inactive) under the scene's interface root, its markers' data and the pop-up's
// animation taken from `data`.
CodeBase::MapView& BuildMap(engine::ui::RectTransform& ui, const engine::AssetDatabase& data, const SceneCheck& check);

}  // namespace Scenes
