/*
 * Spawns sliding arrows by distance and judges swipes against them. Update turns time and speed
 * into spawns and drops finished arrows from _arrows; TrySwipe searches that same list for the
 * arrow to hit, then scores it or goes through Miss. A session number stamped on the arrows at
 * spawn separates the current run from earlier ones: ResetAndClear raises it, after which the
 * judging passes over older arrows and Update kills them. Speed changes go through SetSpeed, so
 * arrows already moving keep pace with those spawned later.
 */
#include "CodeBase/QTE/Swipes/SwipeArrowsGameplay.h"

#include <algorithm>
#include <cmath>

#include "CodeBase/QTE/ContainerSpace.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"

namespace CodeBase {

namespace {
float RealNow() { return static_cast<float>(engine::Engine::Current().Frame().realNow); }
}  // namespace

bool SwipeArrowsGameplay::ReferencesSet() const {
  return config && arrowsParent.Get() && spawnZone.Get() && hitZone.Get() && arrowPrefab.IsSet();
}

void SwipeArrowsGameplay::Awake() {
  if (!ReferencesSet()) {
    engine::Log::Error("SwipeArrowsGameplay: назначьте ссылки и конфиг.");
    // The flag outlives the disabling: if StartMode enables the component later, OnEnable, Update
    // and TrySwipe still return at once.
    _inert = true;
    SetEnabled(false);
    return;
  }
  _rootCanvas = arrowsParent->Owner().GetComponentInParent<engine::ui::Canvas>();
}

void SwipeArrowsGameplay::OnEnable() {
  if (_inert) return;
  ResetAndClear(true);
  _spacingAccum = 0;
  _currentSpacingPx = NextSpacingPx();
}

void SwipeArrowsGameplay::StartMode(bool resetScore) {
  SetEnabled(true);
  Owner().SetActive(true);
  ResetAndClear(resetScore);
}

void SwipeArrowsGameplay::StopMode() { SetEnabled(false); }

// Arrows are looked up under the parent rather than in _arrows, so those the list has already
// dropped are killed too. The references are tested one by one because this can run before Awake
// has checked them.
void SwipeArrowsGameplay::ResetAndClear(bool resetScore) {
  _sessionId += 1;
  if (engine::ui::RectTransform* parent = arrowsParent.Get())
    for (SwipeArrow* arrow : parent->Owner().GetComponentsInChildren<SwipeArrow>(true)) arrow->ResolveKill();
  _arrows.clear();
  if (config) {
    // A start speed of 5 becomes 10, unless maxSpeed is lower still. The list is already empty
    // here, so no tween is rescaled.
    SetSpeed(std::max(10.0f, config->startSpeed));
    _spacingAccum = 0;
    _currentSpacingPx = NextSpacingPx();
  }
  _combo = 0;
  _comboMultiplier = 1;
  if (resetScore) _score = 0;
  // Far enough in the past that the first swipe passes the debounce test: with the clock at 0 the
  // gap is already 999 s.
  _lastInputTime = -999;
}

void SwipeArrowsGameplay::SetSpeed(float newSpeed) {
  if (!config) return;
  const float next = newSpeed < 1 ? 1.0f : std::min(newSpeed, config->maxSpeed);
  // On the first call _speed is 0, so the old speed is taken as the new one and the factor comes
  // out as 1.
  const float old = _speed <= 0 ? next : _speed;
  _speed = next;
  // Arrows are rescaled by the ratio, not set to a value, because they may have been spawned at
  // different speeds. Going from 200 to 250 gives 1.25: a tween at time scale 1 goes to 1.25, one
  // already at 1.2 goes to 1.5.
  const float factor = std::min(next, old) > 0 ? next / old : 1.0f;
  for (const engine::Ref<SwipeArrow>& ref : _arrows) {
    SwipeArrow* arrow = ref.Get();
    if (!arrow || arrow->Resolved() || arrow->SessionId() != _sessionId || !arrow->MotionTween().IsActive()) continue;
    engine::Tween tween = arrow->MotionTween();
    tween.SetTimeScale(tween.TimeScale() * factor);
  }
}

float SwipeArrowsGameplay::NextSpacingPx() const {
  const float r = engine::Random::Shared().Range(config->spawnSpacingRandomOffset.x, config->spawnSpacingRandomOffset.y);
  // The floor of 10 keeps the spawn loop consuming distance. A base of 200 with an offset of -30
  // gives 170; a base of 15 with -20 gives 10, not -5.
  return std::max(10.0f, config->spawnSpacingPx + r);
}

void SwipeArrowsGameplay::Update() {
  if (_inert || !ReferencesSet()) return;
  if (engine::Engine::Current().TimeScale() <= 0) return;
  const float dt = static_cast<float>(engine::Engine::Current().Frame().gameDelta);

  // Walks backwards so that an erase shifts only entries already visited. An arrow of an older
  // session is killed as well as dropped; a resolved one just leaves the list.
  for (std::size_t i = _arrows.size(); i-- > 0;) {
    SwipeArrow* arrow = _arrows[i].Get();
    if (!arrow) {
      _arrows.erase(_arrows.begin() + static_cast<std::ptrdiff_t>(i));
    } else if (arrow->SessionId() != _sessionId) {
      arrow->ResolveKill();
      _arrows.erase(_arrows.begin() + static_cast<std::ptrdiff_t>(i));
    } else if (arrow->Resolved()) {
      _arrows.erase(_arrows.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }

  _spacingAccum += dt * _speed;
  int handled = 0;
  // With 60 units gathered and a spacing of 25, two steps run if the next spacing is also 25, and
  // 10 carry over. Distance left when the per-frame limit stops the loop is worked off in later
  // frames. A full field still uses up the spacing, so no burst follows once room appears.
  while (_spacingAccum >= _currentSpacingPx && handled < maxSpawnsPerFrame) {
    _spacingAccum -= _currentSpacingPx;
    if (static_cast<int>(_arrows.size()) < config->maxConcurrentArrows) SpawnArrow();
    _currentSpacingPx = NextSpacingPx();
    ++handled;
  }
}

void SwipeArrowsGameplay::SpawnArrow() {
  // The height comes from the hit zone, not the spawn zone, so the arrow starts level with the
  // place where it is judged.
  const engine::Vec2 start{ToLocal(*spawnZone, true).x, ToLocal(*hitZone, true).y};
  const float endX = GetRightEdgeLocalX() + 50;
  SwipeArrow* arrow = engine::Instantiate<SwipeArrow>(arrowPrefab, &arrowsParent->Owner());
  if (!arrow) return;
  const auto dir = static_cast<SwipeArrow::Dir>(engine::Random::Shared().Range(0, 4));
  std::string sprite;
  engine::Color color;
  ResolveSpriteAndColor(dir, sprite, color);
  arrow->Init(dir, start, endX, _speed, _sessionId, sprite, color);
  _arrows.emplace_back(arrow);
}

void SwipeArrowsGameplay::ResolveSpriteAndColor(SwipeArrow::Dir d, std::string& sprite, engine::Color& color) const {
  const bool tint = config->colorPerDirection;
  color = {1, 1, 1, 1};
  switch (d) {
    case SwipeArrow::Dir::Left:
      sprite = config->leftSprite;
      if (tint) color = config->leftColor;
      break;
    case SwipeArrow::Dir::Right:
      sprite = config->rightSprite;
      if (tint) color = config->rightColor;
      break;
    case SwipeArrow::Dir::Up:
      sprite = config->upSprite;
      if (tint) color = config->upColor;
      break;
    case SwipeArrow::Dir::Down:
      sprite = config->downSprite;
      if (tint) color = config->downColor;
      break;
  }
}

engine::Vec2 SwipeArrowsGameplay::ToLocal(const engine::ui::RectTransform& rt, bool center) const {
  return ContainerPoint(*arrowsParent, rt, center);
}

float SwipeArrowsGameplay::GetHitCenterX() const { return hitZone.Get() ? ToLocal(*hitZone, true).x : 0.0f; }

float SwipeArrowsGameplay::GetHalfWindowX() const {
  // The fixed half width is used as it stands, without hitWindowScale. Measured from the
  // rectangle, edges at -60 and 60 with a scale of 1.5 give 60 * 1.5 = 90.
  if (!config->useHitZoneRectForWindow || !hitZone.Get()) return config->hitWindowHalfWidth;
  const auto corners = hitZone->GetWorldCorners();
  const float right = ContainerPoint(*arrowsParent, corners[3]).x;
  const float left = ContainerPoint(*arrowsParent, corners[0]).x;
  return std::abs(right - left) * 0.5f * std::max(0.1f, config->hitWindowScale);
}

float SwipeArrowsGameplay::GetRightEdgeLocalX() const {
  return ContainerPoint(*arrowsParent, arrowsParent->GetWorldCorners()[3]).x;
}

SwipeArrow::Dir SwipeArrowsGameplay::DeltaToDir(engine::Vec2 delta) {
  const float length = std::sqrt(delta.x * delta.x + delta.y * delta.y);
  const engine::Vec2 v = length > 0 ? engine::Vec2{delta.x / length, delta.y / length} : engine::Vec2{};
  // A tie goes to the vertical: (30, 30) is Up, (-40, 10) is Left. A zero delta is not divided by
  // its length and comes out as Up.
  if (std::abs(v.x) > std::abs(v.y)) return v.x >= 0 ? SwipeArrow::Dir::Right : SwipeArrow::Dir::Left;
  return v.y >= 0 ? SwipeArrow::Dir::Up : SwipeArrow::Dir::Down;
}

// Ignores the arrow's direction on purpose: after a failed search this tells a wrong direction
// from an empty window.
bool SwipeArrowsGameplay::HasAnyArrowInWindow(float centerX, float halfWindow) const {
  for (const engine::Ref<SwipeArrow>& ref : _arrows) {
    const SwipeArrow* arrow = ref.Get();
    if (!arrow || arrow->Resolved() || arrow->SessionId() != _sessionId) continue;
    if (std::abs(arrow->X() - centerX) <= halfWindow + 0.001f) return true;
  }
  return false;
}

void SwipeArrowsGameplay::TrySwipe(engine::Vec2 screenStart, engine::Vec2 screenEnd, float duration) {
  if (_inert || !ReferencesSet()) return;
  const float now = RealNow();
  // A gesture inside the debounce time is dropped silently, without a miss, and does not restart
  // the timer. Gestures that get past here do restart it, even if they are then judged too short
  // or too slow.
  if (now - _lastInputTime < config->inputDebounceSeconds) return;
  _lastInputTime = now;

  const engine::Vec2 delta = screenEnd - screenStart;
  const float distance = std::sqrt(delta.x * delta.x + delta.y * delta.y);
  // A maxSwipeDuration of 0 or less switches the time limit off.
  if (distance < config->minSwipePixels || (config->maxSwipeDuration > 0 && duration > config->maxSwipeDuration)) {
    Miss(screenEnd, "OutOfWindow");
    return;
  }

  const SwipeArrow::Dir dir = DeltaToDir(delta);
  const float half = GetHalfWindowX();
  const float centre = GetHitCenterX();
  const float passedX = centre + (half + config->missTolerance);

  // The list size stands for "none found". Among matching arrows in the window the nearest to the
  // centre wins, so one 12 away beats one 30 away; at equal distance the older stays, as the
  // comparison is strict.
  std::size_t best = _arrows.size();
  float bestDistance = 0;
  for (std::size_t i = 0; i < _arrows.size(); ++i) {
    const SwipeArrow* arrow = _arrows[i].Get();
    if (!arrow || arrow->Resolved() || arrow->SessionId() != _sessionId || arrow->direction() != dir) continue;
    const float x = arrow->X();
    if (x > passedX) continue;
    const float d = std::abs(x - centre);
    if (d <= half + 0.001f && (best == _arrows.size() || d < bestDistance)) {
      best = i;
      bestDistance = d;
    }
  }

  if (best == _arrows.size()) {
    Miss(screenEnd, HasAnyArrowInWindow(centre, half) ? "WrongDirection" : "OutOfWindow");
    return;
  }

  const float d = bestDistance;
  const float multiplier = d <= config->perfectThreshold ? config->perfectMultiplier
                           : d <= config->goodThreshold  ? config->goodMultiplier
                                                         : config->okMultiplier;
  // The combo grows before the multiplier is taken, so the first hit already earns a bonus. With
  // 0.1 per hit the third hit multiplies by 1.3; 100 base points at a multiplier of 1.5 then give
  // 195.
  _combo += 1;
  _comboMultiplier = std::min(config->comboMultiplierCap, 1 + config->comboScoreMultiplierPerHit * static_cast<float>(_combo));
  const float raw = (multiplier * static_cast<float>(config->baseHitPoints)) * _comboMultiplier;
  const int points = engine::RoundHalfEvenToInt32(static_cast<double>(raw));
  _score += points;
  SetSpeed(_speed + config->speedAddOnHit);

  // Take the pointer out before the erase, since the index means another arrow, or none,
  // afterwards.
  SwipeArrow* arrow = _arrows[best].Get();
  _arrows.erase(_arrows.begin() + static_cast<std::ptrdiff_t>(best));
  arrow->ResolveHit();

  // A hit 15 from the centre of a window 60 wide on each side gives 0.75. The tiny minimum avoids
  // dividing by a zero width.
  const float closeness = engine::Clamp01(1 - d / std::max(half, 0.0001f));
  OnSwipeHit.Raise(SwipeHitInfo{dir, points, closeness, screenEnd});
}

void SwipeArrowsGameplay::Miss(engine::Vec2 screenEnd, const char* reason) {
  // Raised before the resets, so a listener can still read the combo and speed that the miss is
  // about to end.
  OnSwipeMiss.Raise(SwipeMissInfo{true, screenEnd, reason});
  if (config->resetComboOnMiss) {
    _combo = 0;
    _comboMultiplier = 1;
  }
  if (config->resetSpeedOnMiss) SetSpeed(config->startSpeed);
}

}  // namespace CodeBase
