#pragma once
// The swipe arrows mini-game. Arrows slide from the spawn zone across the hit zone towards the
// container's right edge; a swipe in the direction of the arrow inside the hit window is a hit.
// Arrows are spawned by distance travelled, so their spacing does not depend on the speed. Each
// hit raises the combo multiplier and the speed of every arrow on the field; a miss (a gesture
// too short, too long, in the wrong direction or with no arrow in the window) can reset both.
// An arrow that passes unanswered is no miss: it slides on and removes itself.
//
// All positions are in the local space of `arrowsParent`; gestures are in screen pixels, y up.
#include <cstdint>
#include <string>
#include <vector>

#include "CodeBase/QTE/Swipes/SwipeArrow.h"
#include "CodeBase/QTE/Swipes/SwipeArrowsConfig.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/Prefab.h"
#include "engine/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace CodeBase {

class SwipeArrowsGameplay : public engine::Component {
 public:
  struct SwipeHitInfo {
    SwipeArrow::Dir dir = SwipeArrow::Dir::Left;
    int points = 0;
    float closeness01 = 0;            // 1 at the window's centre, 0 at its edge
    engine::Vec2 pointerScreenPos{};  // where the gesture ended
  };
  struct SwipeMissInfo {
    bool fromInput = true;
    engine::Vec2 pointerScreenPos{};
    std::string reason;  // "OutOfWindow" or "WrongDirection"
  };

  // Ссылки
  const SwipeArrowsConfig* config = nullptr;
  engine::Ref<engine::ui::RectTransform> arrowsParent;
  engine::Ref<engine::ui::RectTransform> spawnZone;
  engine::Ref<engine::ui::RectTransform> hitZone;
  engine::Prefab arrowPrefab;  // a SwipeArrow template

  engine::Event<SwipeHitInfo> OnSwipeHit;
  engine::Event<SwipeMissInfo> OnSwipeMiss;

  // Switches the game on, activates its object, then clears the field.
  void StartMode(bool resetScore);
  void StopMode();
  // Clears the field and starts anew at the start speed; works before the game's creation too.
  void ResetAndClear(bool resetScore);
  // Judges one gesture from press to release (screen pixels) lasting `duration` seconds of real time.
  void TrySwipe(engine::Vec2 screenStart, engine::Vec2 screenEnd, float duration);

  void Awake() override;
  void OnEnable() override;
  void Update() override;

  // Read-outs of the running state.
  int MaxSpawnsPerFrame() const { return maxSpawnsPerFrame; }
  void SetMaxSpawnsPerFrame(int value) { maxSpawnsPerFrame = value; }
  const std::vector<engine::Ref<SwipeArrow>>& Arrows() const { return _arrows; }
  float Speed() const { return _speed; }
  int Combo() const { return _combo; }
  float ComboMultiplier() const { return _comboMultiplier; }
  std::int64_t Score() const { return _score; }
  std::uint32_t SessionIdValue() const { return _sessionId; }
  float SpacingAccum() const { return _spacingAccum; }
  float CurrentSpacingPx() const { return _currentSpacingPx; }
  // The references were found missing at creation: the game does nothing from then on.
  bool IsInert() const { return _inert; }

  // The window in the container's space, as each gesture computes it.
  float GetHitCenterX() const;
  float GetHalfWindowX() const;

 private:
  void SetSpeed(float newSpeed);
  float NextSpacingPx() const;
  void SpawnArrow();
  void ResolveSpriteAndColor(SwipeArrow::Dir d, std::string& sprite, engine::Color& color) const;
  engine::Vec2 ToLocal(const engine::ui::RectTransform& rt, bool center) const;
  float GetRightEdgeLocalX() const;
  static SwipeArrow::Dir DeltaToDir(engine::Vec2 delta);
  bool HasAnyArrowInWindow(float centerX, float halfWindow) const;
  bool ReferencesSet() const;
  void Miss(engine::Vec2 screenEnd, const char* reason);

  // Устойчивость
  int maxSpawnsPerFrame = 3;

  std::vector<engine::Ref<SwipeArrow>> _arrows;  // oldest first
  float _spacingAccum = 0;
  float _currentSpacingPx = 0;
  float _speed = 0;
  std::uint32_t _sessionId = 0;
  float _lastInputTime = -999;
  std::int64_t _score = 0;  // stored only
  int _combo = 0;
  float _comboMultiplier = 1;
  engine::Ref<engine::ui::Canvas> _rootCanvas;
  bool _inert = false;
};

}  // namespace CodeBase
