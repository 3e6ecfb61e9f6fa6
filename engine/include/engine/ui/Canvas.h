#pragma once
#include "engine/Component.h"

namespace engine::ui {

// An overlay canvas on a root object with a RectTransform: its rectangle is the reference
// 1080x1920 scaled into the screen's letterbox, so its world space is screen pixels.
// Canvases draw in `sortingOrder`, then root order; a higher one is on top and hit first.
class Canvas : public Component {
 public:
  int sortingOrder = 0;

  float ScaleFactor() const;
  // Puts the root object at the letterbox centre with the canvas scale (also done on read).
  void Sync() const;

  void Awake() override { Sync(); }
};

}  // namespace engine::ui
