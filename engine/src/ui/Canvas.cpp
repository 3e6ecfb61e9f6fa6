#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Screen.h"

namespace engine::ui {

namespace {
void Collect(GameObject& o, bool includeHidden, std::vector<Canvas*>& out) {
  if (o.IsDestroyed() || (!includeHidden && !o.ActiveSelf())) return;
  if (auto* canvas = o.GetComponent<Canvas>()) {
    // Everything below a canvas is part of it; a disabled one hides its whole subtree.
    if (includeHidden || canvas->IsEnabled()) out.push_back(canvas);
    return;
  }
  for (std::size_t i = 0; i < o.ChildCount(); ++i) Collect(o.Child(i), includeHidden, out);
}
}  // namespace

float Canvas::ScaleFactor() const { return Screen::CanvasArea().scale; }

bool Canvas::IsRootCanvas() const {
  for (const GameObject* p = Owner().Parent(); p; p = p->Parent())
    if (p->GetComponent<Canvas>()) return false;
  return true;
}

void Canvas::Sync() const {
  if (!IsRootCanvas()) return;  // a nested canvas is laid out by its parents
  float s = ScaleFactor();
  Vec3 cur = Owner().LocalScale();
  if (cur.x != s || cur.y != s) Owner().SetLocalScale({s, s, 1});
}

std::vector<Canvas*> Canvas::RootCanvases(const Engine& engine, bool includeHidden) {
  std::vector<Canvas*> out;
  for (auto& root : engine.Roots()) Collect(*root, includeHidden, out);
  std::stable_sort(out.begin(), out.end(), [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
  return out;
}

}  // namespace engine::ui
