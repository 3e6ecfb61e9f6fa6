/*
 * Builds the swipe game's objects and wires them by pointer: an inactive game object holding the
 * track, with the spawn and hit rectangles inside it, and a separate gesture surface. The recorder
 * points at the gameplay component and both read the same config, so the game has to be built
 * first.
 */
#include "Scenes/SwipeArrowsContent.h"

#include "CodeBase/QTE/Swipes/SwipeArrow.h"
#include "engine/ui/Image.h"

namespace Scenes {

namespace {
constexpr float kTrackY = -260;       // the row's height in the area, below the character
constexpr float kTrackHeight = 180;
constexpr float kArrowSize = 120;
constexpr float kHitZoneWidth = 96;
constexpr float kHitZoneX = 220;      // right of the area's centre
// The centres of the spawn and hit zones lie 220 + 440 = 660 apart.
constexpr float kSpawnX = -440;       // just inside the track's left end
}  // namespace

engine::Prefab SwipeArrowPrefab() {
  return {"SwipeArrow", [](engine::GameObject* parent) -> engine::GameObject& {
            auto& rect = engine::ui::RectTransform::Create("Arrow", parent);
            rect.Place({0.5f, 0.5f}, {kArrowSize, kArrowSize});
            rect.Owner().AddComponent<engine::ui::Image>();
            rect.Owner().AddComponent<CodeBase::SwipeArrow>();
            return rect.Owner();
          }};
}

SwipeArrowsContent BuildSwipeArrows(engine::ui::RectTransform& area, const CodeBase::SwipeArrowsConfig* config) {
  SwipeArrowsContent out;

  auto& game = engine::ui::RectTransform::Create("SwipeArrows", area);
  game.Stretch();
  // Switched off before the gameplay component is attached below, so that component never sits on
  // an active object with its fields still unset.
  game.Owner().SetActive(false);

  auto& track = engine::ui::RectTransform::Create("Track", game);
  // The x anchors span the area, so a width delta of 0 keeps the track as wide as it; the y
  // anchors coincide, so the height is exactly 180.
  track.SetAnchors({0, 0.5f}, {1, 0.5f});
  track.SetSizeDelta({0, kTrackHeight});
  track.SetAnchoredPosition({0, kTrackY});
  auto& trackImage = track.Owner().AddComponent<engine::ui::Image>();
  trackImage.sprite = "pill";
  trackImage.type = engine::ui::ImageType::Sliced;
  trackImage.color = engine::Color::FromHex("#2B2D4233");
  trackImage.raycastTarget = false;

  auto& spawn = engine::ui::RectTransform::Create("Spawn", track);
  spawn.Place({0.5f, 0.5f}, {kArrowSize, kArrowSize}, {kSpawnX, 0});

  auto& hit = engine::ui::RectTransform::Create("Hit", track);
  hit.Place({0.5f, 0.5f}, {kHitZoneWidth, kTrackHeight - 20}, {kHitZoneX, 0});
  auto& hitImage = hit.Owner().AddComponent<engine::ui::Image>();
  hitImage.sprite = "pill";
  hitImage.type = engine::ui::ImageType::Sliced;
  hitImage.color = engine::Color::FromHex("#FFFFFF80");
  hitImage.raycastTarget = false;

  auto& gameplay = game.Owner().AddComponent<CodeBase::SwipeArrowsGameplay>();
  gameplay.config = config;
  gameplay.arrowsParent = &track;
  gameplay.spawnZone = &spawn;
  gameplay.hitZone = &hit;
  gameplay.arrowPrefab = SwipeArrowPrefab();
  out.gameplay = &gameplay;

  // A sibling of the game object, not a child: calling SetActive on the game leaves this surface
  // as it is.
  auto& surface = engine::ui::RectTransform::Create("Swipe", area);
  surface.Stretch();
  auto& input = surface.Owner().AddComponent<CodeBase::SwipeZoneInput>();
  input.gameplay = &gameplay;
  input.config = config;
  out.input = &input;
  return out;
}

}  // namespace Scenes
