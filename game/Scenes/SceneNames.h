#pragma once
// The names scenes are registered and loaded by, and the object names every content scene
// is built with (scripts find objects by these paths).
namespace Scenes {
inline constexpr const char* kStartup = "Startup";
inline constexpr const char* kHome = "Home";
inline constexpr const char* kForest = "Forest";

// The roots of both content scenes: the interface canvas and the world objects seen through
// the camera, drawn beneath it.
inline constexpr const char* kUiRoot = "UI";
inline constexpr const char* kWorldRoot = "World";

// Registers every scene's assembly with the current engine.
void RegisterAll();

class SceneCheck;

// The assembly of each scene (one file each); each reports what it cannot set through `check`.
void BuildStartupScene(const SceneCheck& check);
void BuildHomeScene(const SceneCheck& check);
void BuildForestScene(const SceneCheck& check);
}  // namespace Scenes
