#pragma once
// The names scenes are registered and loaded by.
namespace Scenes {
inline constexpr const char* kStartup = "Startup";
inline constexpr const char* kHome = "Home";
inline constexpr const char* kForest = "Forest";

// Registers every scene's assembly with the current engine.
void RegisterAll();

// The assembly of each scene (one file each).
void BuildStartupScene();
void BuildHomeScene();
void BuildForestScene();
}  // namespace Scenes
