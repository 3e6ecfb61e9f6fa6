/*
 * Converts screen points to a rectangle's local space and tests whether they fall inside it. World
 * and screen share x and y.
 */
#include "engine/ui/RectTransformUtility.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

Vec2 WorldToScreenPoint(Vec3 world) { return world.XY(); }

bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vec2 screen, Vec2& local) {
  Vec2 s = rect.Owner().LossyScale();
  // A scale of zero cannot be inverted, so such a rectangle contains no point.
  if (s.x == 0 || s.y == 0) return false;
  local = rect.Owner().InverseTransformPoint(screen);
  return std::isfinite(local.x) && std::isfinite(local.y);
}

bool RectangleContainsScreenPoint(const RectTransform& rect, Vec2 screen) {
  Vec2 local;
  if (!ScreenPointToLocalPointInRectangle(rect, screen, local)) return false;
  return rect.GetRect().Contains(local);
}

}  // namespace engine::ui
