/*
 * Takes world points and rectangle centres through screen space into a container's local space.
 * The rectangle overload reduces its rectangle to one point and hands it to the world-point
 * overload, so both share one conversion.
 */
#include "CodeBase/QTE/ContainerSpace.h"

#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace CodeBase {

engine::Vec2 ContainerPoint(const engine::ui::RectTransform& container, engine::Vec3 world) {
  engine::Vec2 local;
  if (!engine::ui::ScreenPointToLocalPointInRectangle(container, engine::ui::WorldToScreenPoint(world), local)) return {};
  return local;
}

engine::Vec2 ScreenCenter(const engine::ui::RectTransform& rt) {
  // Corners 0 and 2 are diagonally opposite, so their mean is the centre even for a rotated
  // rectangle: (10, 20) and (30, 60) give (20, 40).
  const auto c = rt.GetWorldCorners();
  return engine::ui::WorldToScreenPoint({(c[0].x + c[2].x) * 0.5f, (c[0].y + c[2].y) * 0.5f, 0});
}

engine::Vec2 ContainerPoint(const engine::ui::RectTransform& container, const engine::ui::RectTransform& rt, bool center) {
  const engine::Vec2 p = center ? ScreenCenter(rt) : rt.Owner().Position().XY();
  return ContainerPoint(container, engine::Vec3{p.x, p.y, 0});
}

}  // namespace CodeBase
