#pragma once
// The sorting orders of the game's root canvases, bottom to top. The world objects are drawn
// beneath all of them; the simulated advertisement of the desktop draws above them all.
namespace Scenes {
// A content scene's interface canvas (`UI`).
inline constexpr int kContentCanvasOrder = 0;
// Panels of the persistent service root (under `Bootstrap`), above every panel and pop-up of
// the content scenes.
inline constexpr int kServicePanelCanvasOrder = 500;
// The loading curtain, above the service root's panels.
inline constexpr int kCurtainCanvasOrder = 1000;
}  // namespace Scenes
