#pragma once
// Conversions between screen, world and rectangle-local points for overlay canvases, where
// world space is screen pixels.
#include "engine/Math.h"

namespace engine::ui {

class RectTransform;

// The identity on an overlay canvas: world units are screen pixels.
Vec2 WorldToScreenPoint(Vec3 world);
// Pivot-relative point in the rectangle's local space, through rotation and scale; false when
// the rectangle is degenerate (zero scale).
bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vec2 screen, Vec2& local);
// Min-inclusive, max-exclusive on the local rectangle.
bool RectangleContainsScreenPoint(const RectTransform& rect, Vec2 screen);

}  // namespace engine::ui
