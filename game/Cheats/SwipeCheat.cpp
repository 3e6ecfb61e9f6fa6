/*
 * Polls on real time for the first unresolved arrow whose centre lies within a horizontal window
 * around the hit zone's centre, and swipes through it. Update measures the zone in screen pixels,
 * draws a tolerance for each arrow it tests and gives TrySwipe a straight stroke built from Unit.
 * If the arrow is still open afterwards, Update resolves it directly.
 */
#include "Cheats/SwipeCheat.h"

#include <algorithm>
#include <cmath>

#include "CodeBase/QTE/ContainerSpace.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/ui/RectTransformUtility.h"

namespace Cheats {

namespace {
engine::Vec2 Unit(CodeBase::SwipeArrow::Dir d) {
  switch (d) {
    case CodeBase::SwipeArrow::Dir::Left: return {-1, 0};
    case CodeBase::SwipeArrow::Dir::Right: return {1, 0};
    case CodeBase::SwipeArrow::Dir::Up: return {0, 1};
    case CodeBase::SwipeArrow::Dir::Down: return {0, -1};
  }
  return {};
}
}  // namespace

void SwipeCheat::Update() {
  CodeBase::SwipeArrowsGameplay* game = gameplay.Get();
  if (!game) return;
  engine::ui::RectTransform* container = game->arrowsParent.Get();
  engine::ui::RectTransform* hitZone = game->hitZone.Get();
  if (!container || !hitZone || !game->config) return;
  const float now = static_cast<float>(engine::Engine::Current().Frame().realNow);
  if (now < _nextCheckTime) return;
  _nextCheckTime = now + checkInterval;

  // Overlay canvases only: screen points are world points, no camera takes part.
  const auto zoneCorners = hitZone->GetWorldCorners();
  const float zoneX = CodeBase::ScreenCenter(*hitZone).x;
  // Half the zone's width, from its left and right corners; at least 1 px, so a collapsed zone
  // still has a window.
  const float halfPx = std::max(1.0f, std::abs(engine::ui::WorldToScreenPoint(zoneCorners[3]).x -
                                              engine::ui::WorldToScreenPoint(zoneCorners[0]).x) * 0.5f);

  engine::Random& rng = engine::Random::Shared();
  for (CodeBase::SwipeArrow* arrow : container->Owner().GetComponentsInChildren<CodeBase::SwipeArrow>()) {
    if (arrow->IsDestroyed() || arrow->Resolved()) continue;
    engine::ui::RectTransform* rect = arrow->rect.Get();
    if (!rect) continue;
    const engine::Vec2 p = CodeBase::ScreenCenter(*rect);
    const bool perfect = rng.Chance(engine::Clamp01(perfectChance));
    const float f = perfect ? perfectFractionOfHalfWindow : goodFractionOfHalfWindow;
    // With halfPx 100 the window is 30 px for a perfect draw and 75 px for a good one, using the
    // default fractions.
    const float threshold = halfPx * engine::Clamp01(f);
    if (std::abs(p.x - zoneX) > extraTolerancePx + std::max(1.0f, threshold)) continue;

    const float length = std::max(10.0f, syntheticSwipeHalfLengthPx);
    const engine::Vec2 u = Unit(arrow->direction());
    // TrySwipe may destroy the arrow, so it is looked up again through the reference before being
    // touched.
    engine::Ref<CodeBase::SwipeArrow> kept = arrow;
    game->TrySwipe(p - u * length, p + u * length, std::max(0.01f, syntheticSwipeDuration));
    if (CodeBase::SwipeArrow* still = kept.Get(); still && !still->Resolved()) still->ResolveHit();
    // One arrow per check: the gesture may have changed the children this loop walks.
    return;
  }
}

}  // namespace Cheats
