#pragma once
// A test screen with one of every widget, for the harness tests and the frame benchmark.
// It is not part of the game: only the blogger_gallery test executable registers it.
namespace gallery {

inline constexpr const char* kSceneName = "Gallery";

// Registers the "Gallery" scene with the current engine.
void Register();
// Builds the gallery's objects in the current scene (what the scene's assembly does).
void Build();

}  // namespace gallery
