#pragma once
// A test screen for the drawing and hit order of the layers the game stacks: a world sprite
// seen through the camera, a content canvas `UI` with a button over the sprite, a panel
// canvas under a persistent `Bootstrap` root above the content, and a loading curtain above
// the panel. Only the blogger_gallery test executable registers it.
namespace gallery {

inline constexpr const char* kLayersSceneName = "Layers";

// Registers the "Layers" scene with the current engine.
void RegisterLayers();

}  // namespace gallery
