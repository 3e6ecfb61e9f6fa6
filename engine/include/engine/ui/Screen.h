#pragma once
// The window the canvases fill, the current engine's. The front end sets its size; tests may set
// any size.
#include "engine/Math.h"
#include "engine/ui/Rect.h"

namespace engine::ui {

// The portrait reference canvas every screen is laid out in.
inline constexpr Vec2 kReferenceResolution{1080, 1920};

struct Letterbox {
  Rect area;        // the largest centred 9:16 rectangle of the window, in window pixels
  float scale = 1;  // area width / 1080
};

class Screen {
 public:
  // Window pixels. Default 1080x1920, so a test that never sets it works in reference units.
  // A size without area (a minimised window) is ignored.
  static void SetSize(Vec2 windowSize);
  static Vec2 Size();
  static Letterbox CanvasArea() { return ComputeLetterbox(Size()); }
  static Letterbox ComputeLetterbox(Vec2 windowSize);
};

}  // namespace engine::ui
