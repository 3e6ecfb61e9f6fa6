#pragma once
// The names scenes are registered and loaded by.
namespace Scenes {
inline constexpr const char* kStartup = "Startup";
inline constexpr const char* kHome = "Home";
inline constexpr const char* kForest = "Forest";

// Registers every scene's assembly with the current engine.
void RegisterAll();
}  // namespace Scenes
