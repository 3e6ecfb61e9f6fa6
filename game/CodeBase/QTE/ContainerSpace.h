#pragma once
// Points of a mini-game's container: a rectangle's centre (or pivot) and any world point taken to
// the screen and into the container's local space, pivot-relative. Overlay canvases only, so the
// screen point of a world point is the point itself and no camera takes part.
#include "engine/Math.h"

namespace engine::ui {
class RectTransform;
}

namespace CodeBase {

// The world point in the container's space; (0, 0) when the container is degenerate.
engine::Vec2 ContainerPoint(const engine::ui::RectTransform& container, engine::Vec3 world);
// The centre of `rt` (or its pivot when `center` is false) in the container's space.
engine::Vec2 ContainerPoint(const engine::ui::RectTransform& container, const engine::ui::RectTransform& rt, bool center);
// The centre of a rectangle in screen pixels.
engine::Vec2 ScreenCenter(const engine::ui::RectTransform& rt);

}  // namespace CodeBase
