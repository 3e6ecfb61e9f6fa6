#pragma once
// The map card shared by both content scenes: the house and forest markers with their lock
// overlays and thresholds, and the unlock pop-up. The scene's controller constructs it.
namespace engine::ui {
class RectTransform;
}

namespace CodeBase {
class MapView;
}

namespace Scenes {

// Builds `Map` (inactive) under the scene's interface root.
CodeBase::MapView& BuildMap(engine::ui::RectTransform& ui);

}  // namespace Scenes
