#pragma once
#include <vector>

#include "engine/Component.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace engine::ui {

// An overlay canvas on an object with a RectTransform. A canvas with no canvas above it is a
// root canvas wherever its object sits: its rectangle is the reference 1080x1920 scaled into
// the screen's letterbox, whatever its parents' transforms, so its world space is screen
// pixels. A canvas below another canvas is simply part of that one.
// Root canvases draw in `sortingOrder`, then hierarchy order; a higher one is on top and hit
// first.
class Canvas : public Component {
 public:
  int sortingOrder = 0;

  float ScaleFactor() const;
  // No canvas on any object above this one's.
  bool IsRootCanvas() const;
  // Puts a root canvas's object at the letterbox centre with the canvas scale (also done on read).
  void Sync() const;

  void Awake() override { Sync(); }

  // The root canvases in drawing order (bottom first). A canvas owns everything below its
  // object, nested canvases included. Without `includeHidden`, only enabled canvases on objects
  // active in hierarchy.
  static std::vector<Canvas*> RootCanvases(const Engine& engine, bool includeHidden = false);
};

}  // namespace engine::ui
