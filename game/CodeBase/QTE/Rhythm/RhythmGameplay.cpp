/*
 * Drives the falling notes of each lane from spawn to hit or miss. Awake sizes the lane lists, a
 * reset begins a new session, and Update then moves the notes, reports the ones that passed and
 * spawns new ones. Taps come in through the TryHit methods, which share one path that picks the
 * nearest note in the lane, scores it and raises OnHit, or raises OnMiss. The lane lists, the
 * combo and the current speed are shared by both paths. Event handlers may reset the game, so the
 * session number is compared after OnMiss before any more state is changed.
 */
#include "CodeBase/QTE/Rhythm/RhythmGameplay.h"

#include <algorithm>
#include <cmath>

#include "CodeBase/QTE/ContainerSpace.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransformUtility.h"

namespace CodeBase {

namespace {
float RealNow() { return static_cast<float>(engine::Engine::Current().Frame().realNow); }

// A configured count of zero or less still gives one lane.
int LaneCountOf(const RhythmConfig& config) { return std::max(1, config.lanes); }

bool Present(const std::vector<engine::Ref<engine::ui::RectTransform>>& zones, int i) {
  return i >= 0 && static_cast<std::size_t>(i) < zones.size() && zones[static_cast<std::size_t>(i)].Get();
}
}  // namespace

// Checked again on each frame and each tap, not just at creation, because the references can
// become empty later. The methods that dereference the parent and the zones directly rely on it.
bool RhythmGameplay::ReferencesSet() const {
  if (!config || !notesParent.Get() || !notePrefab.IsSet()) return false;
  // Every lane needs its spawn zone and its hit zone.
  for (int i = 0; i < LaneCountOf(*config); ++i)
    if (!Present(spawnZones, i) || !Present(hitZones, i)) return false;
  return true;
}

// The number of lanes is fixed here: LaneCount reads the size of these lists, so a later change of
// the config does not add or remove a lane.
void RhythmGameplay::Awake() {
  if (!ReferencesSet()) {
    engine::Log::Error("RhythmGameplay: не заданы обязательные ссылки/конфиг.");
    _inert = true;
    SetEnabled(false);
    return;
  }
  _rootCanvas = notesParent->Owner().GetComponentInParent<engine::ui::Canvas>();
  const auto laneCount = static_cast<std::size_t>(LaneCountOf(*config));
  _laneNotes.assign(laneCount, {});
  // -999 lies far before any clock reading, so it means that the lane has no grace running.
  _laneSuppressUntil.assign(laneCount, -999.0f);
  ResetAndClear(true);
}

void RhythmGameplay::OnEnable() {
  if (_inert || !config) return;
  // Time gathered before the game was switched off does not count towards the next spawn. A delay
  // that was already drawn is kept.
  _spawnAccum = 0;
  if (_currentSpawnDelay <= 0) _currentSpawnDelay = NextSpawnDelay();
}

void RhythmGameplay::StartMode(bool resetScore) {
  SetEnabled(true);
  Owner().SetActive(true);
  // The reset comes last because activating the object may run Awake, which sizes the lane lists
  // and does a full reset of its own.
  ResetAndClear(resetScore);
}

// Notes, combo and score stay as they are until the next reset.
void RhythmGameplay::StopMode() { SetEnabled(false); }

// Opens a new session and removes the old one's notes. The number goes up first, so a caller that
// saved the earlier value can tell that its notes and combo are gone.
void RhythmGameplay::ResetAndClear(bool resetScore) {
  _resetInProgress = true;
  _sessionId += 1;
  const float now = RealNow();
  _suppressMissUntil = now + std::max(0.0f, suppressMissAfterReset);
  std::fill(_laneSuppressUntil.begin(), _laneSuppressUntil.end(), -999.0f);
  // Searches the container's children, inactive ones included, so notes that are in no lane list
  // are removed as well.
  if (engine::ui::RectTransform* parent = notesParent.Get())
    for (RhythmNote* note : parent->Owner().GetComponentsInChildren<RhythmNote>(true)) note->ResolveKill();
  for (auto& lane : _laneNotes) lane.clear();
  if (config) _currentNoteSpeed = std::max(10.0f, config->startNoteSpeed);
  if (resetScore) _score = 0;
  _combo = 0;
  _lastInputTime = -999;
  _spawnAccum = 0;
  if (config) _currentSpawnDelay = NextSpawnDelay();
  _resetInProgress = false;
}

float RhythmGameplay::NextSpawnDelay() const {
  const float r = engine::Random::Shared().Range(config->spawnIntervalRandomOffset.x, config->spawnIntervalRandomOffset.y);
  // With the default settings the delay lies between 0.45 and 0.75 seconds. The floor of 0.05
  // keeps it positive, so each pass of the spawn loop uses up some time.
  return std::max(0.05f, config->spawnInterval + r);
}

engine::Vec2 RhythmGameplay::ToLocal(const engine::ui::RectTransform& rt, bool center) const {
  return ContainerPoint(*notesParent, rt, center);
}

float RhythmGameplay::GetLaneCenterY(int lane) const {
  if (!notesParent.Get() || !Present(hitZones, lane)) return 0;
  return ToLocal(*hitZones[static_cast<std::size_t>(lane)], true).y;
}

// Half the height of the hit zone, measured in the container's space so that it can be compared
// with note positions. A zone 96 units high at scale 1 gives 48; without a usable zone the
// configured half height is returned unscaled.
float RhythmGameplay::GetLaneHalfWindow(int lane) const {
  if (!config->useHitZoneRectForWindow || !Present(hitZones, lane) || !notesParent.Get()) return config->hitWindowHalfHeight;
  const auto corners = hitZones[static_cast<std::size_t>(lane)]->GetWorldCorners();
  const float top = ContainerPoint(*notesParent, corners[1]).y;
  const float bottom = ContainerPoint(*notesParent, corners[0]).y;
  return std::abs(top - bottom) * 0.5f * std::max(0.1f, config->hitWindowScale);
}

engine::Color RhythmGameplay::ResolveNoteColorForLane(int lane) const {
  if (!config->colorPerLane) return {1, 1, 1, 1};
  if (lane >= 0 && static_cast<std::size_t>(lane) < config->laneColors.size())
    return config->laneColors[static_cast<std::size_t>(lane)];
  // Lanes without a listed colour are spread evenly around the hue circle. Lane 1 of 4 with offset
  // 0.9 gives 1.15, and dropping the whole part leaves a hue of 0.15.
  const float shifted = config->laneHueOffset + static_cast<float>(lane) / static_cast<float>(std::max(1, config->lanes));
  const float hue = engine::Clamp(shifted - std::floor(shifted), 0, 1);
  engine::Color c = engine::HsvToRgb(hue, config->laneSaturation, config->laneValue);
  c.a = 1;
  return c;
}

// Where zones overlap, the lowest index wins. The result may exceed the number of lanes if there
// are extra zones; _TryHitLane rejects such an index.
int RhythmGameplay::FindLaneByScreenPoint(engine::Vec2 screenPos) const {
  for (std::size_t i = 0; i < hitZones.size(); ++i) {
    const engine::ui::RectTransform* zone = hitZones[i].Get();
    if (zone && engine::ui::RectangleContainsScreenPoint(*zone, screenPos)) return static_cast<int>(i);
  }
  return -1;
}

// True while either the grace after a reset or the lane's own grace after a hit is running. The
// lane must be a valid index, which both callers ensure.
bool RhythmGameplay::MissSuppressed(int lane, float now) const {
  return now < _suppressMissUntil || now < _laneSuppressUntil[static_cast<std::size_t>(lane)];
}

void RhythmGameplay::ApplyMissRule() {
  if (!resetOnMiss_) return;
  _combo = 0;
  _currentNoteSpeed = config->startNoteSpeed;
}

void RhythmGameplay::Update() {
  if (_inert || _resetInProgress || !ReferencesSet() || _laneNotes.empty()) return;
  const float dt = static_cast<float>(engine::Engine::Current().Frame().gameDelta);
  const float now = RealNow();
  const std::uint32_t session = _sessionId;

  for (int lane = 0; lane < LaneCount(); ++lane) {
    const float line = GetLaneCenterY(lane);
    const float half = GetLaneHalfWindow(lane);
    // With the line at 0, a half window of 48 and a tolerance of 0.5, a note counts as passed once
    // its y is -48.5 or lower.
    const float missLine = line - (half + missTolerance);
    auto& notes = _laneNotes[static_cast<std::size_t>(lane)];
    // Walking from the end lets an entry be erased without shifting the ones still to be visited.
    for (std::size_t i = notes.size(); i-- > 0;) {
      if (i >= notes.size()) continue;  // a handler changed the list
      RhythmNote* note = notes[i].Get();
      if (!note) {
        notes.erase(notes.begin() + static_cast<std::ptrdiff_t>(i));
        continue;
      }
      // A note left over from an earlier session is removed without counting as a miss.
      if (note->SessionId() != _sessionId) {
        note->ResolveKill();
        notes.erase(notes.begin() + static_cast<std::ptrdiff_t>(i));
        continue;
      }
      if (note->Resolved()) {
        notes.erase(notes.begin() + static_cast<std::ptrdiff_t>(i));
        continue;
      }
      if (note->Tick(dt) > missLine) continue;
      // Passed: reported unless a grace holds, then removed in any case.
      const engine::Ref<RhythmNote> passed = note;
      if (!MissSuppressed(lane, now)) {
        OnMiss.Raise(MissInfo{{0, 0}, false});
        if (session != _sessionId) return;  // a handler reset the game, which cleared the field
        ApplyMissRule();
      }
      // The handler may have destroyed the note or changed the list, so the reference and the slot
      // are both checked again before removal.
      if (RhythmNote* left = passed.Get()) left->ResolveKill();
      if (i < notes.size() && notes[i] == passed) notes.erase(notes.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }

  _spawnAccum += dt;
  int spawned = 0;
  // Time left over is carried on, so the spawn rate does not depend on the frame rate. After a
  // long frame the cap limits the burst, and the rest of the time stays in the accumulator for
  // later frames.
  while (_spawnAccum >= _currentSpawnDelay && spawned < maxSpawnsPerFrame) {
    _spawnAccum -= _currentSpawnDelay;
    const int n = std::min(config->lanes, static_cast<int>(hitZones.size()));
    SpawnNote(engine::Random::Shared().Range(0, n));
    _currentSpawnDelay = NextSpawnDelay();
    ++spawned;
  }
}

void RhythmGameplay::SpawnNote(int lane) {
  const auto index = static_cast<std::size_t>(lane);
  if (index >= _laneNotes.size()) return;
  const engine::Vec2 start = ToLocal(*spawnZones[index], true);
  const float targetY = GetLaneCenterY(lane);
  RhythmNote* note = engine::Instantiate<RhythmNote>(notePrefab, &notesParent->Owner());
  if (!note) return;
  if (auto* image = note->GetComponent<engine::ui::Image>()) {
    if (config->randomizeSprite && !config->noteSprites.empty())
      image->sprite = config->noteSprites[static_cast<std::size_t>(
          engine::Random::Shared().Range(0, static_cast<int>(config->noteSprites.size())))];
    image->color = ResolveNoteColorForLane(lane);
    image->raycastTarget = false;
  }
  // The speed is fixed at spawn: later hits and misses change only the notes that follow.
  note->Init(lane, start, targetY, _currentNoteSpeed, _sessionId);
  _laneNotes[index].emplace_back(note);
}

void RhythmGameplay::TryHitAtScreenPosition(engine::Vec2 screenPos) {
  if (_inert) return;
  const int lane = FindLaneByScreenPoint(screenPos);
  if (lane < 0) return;
  _TryHitLane(lane, screenPos);
}

void RhythmGameplay::TryHitLane(int lane) { TryHitLane(lane, nullptr); }

void RhythmGameplay::TryHitLane(int lane, const engine::ui::PointerEventData* evt) {
  if (_inert) return;
  _TryHitLane(lane, evt ? evt->position : engine::Vec2{});
}

void RhythmGameplay::_TryHitLane(int lane, engine::Vec2 pointerScreenPos) {
  if (lane < 0 || lane >= LaneCount() || !ReferencesSet()) return;
  const float now = RealNow();
  // The debounce is shared by all lanes. Only accepted taps set the time, so a rejected tap does
  // not prolong the wait.
  if (now - _lastInputTime < inputDebounceSeconds) return;
  _lastInputTime = now;

  const float half = GetLaneHalfWindow(lane);
  const float line = GetLaneCenterY(lane);
  auto& notes = _laneNotes[static_cast<std::size_t>(lane)];
  std::size_t best = notes.size();
  float bestDistance = 0;
  for (std::size_t i = 0; i < notes.size(); ++i) {
    const RhythmNote* note = notes[i].Get();
    if (!note || note->SessionId() != _sessionId || note->Resolved()) continue;
    const float y = note->Y();
    if (y < line - (half + missTolerance)) continue;
    const float d = std::abs(y - line);
    // Keeps the note nearest to the line; at equal distance the older one stays. The small slack
    // admits a note that rounding puts just outside the edge.
    if (d <= half + 0.001f && (best == notes.size() || d < bestDistance)) {
      best = i;
      bestDistance = d;
    }
  }

  if (best == notes.size()) {
    // A tap within a grace period that finds no note is dropped without an event, and the combo
    // survives.
    if (MissSuppressed(lane, now)) return;
    const std::uint32_t session = _sessionId;
    OnMiss.Raise(MissInfo{pointerScreenPos, true});
    // If the handler reset the game, the new session's combo and speed are left alone.
    if (session == _sessionId) ApplyMissRule();
    return;
  }

  const float d = bestDistance;
  // Relative limits scale with the window: for a half window of 48 and the default ratios, perfect
  // reaches 12 units and good 28.8. Anything further out but still inside the window is ok.
  const float perfect = config->useRelativeAccuracy ? config->perfectWindowRatio * half : config->perfectThreshold;
  const float good = config->useRelativeAccuracy ? config->goodWindowRatio * half : config->goodThreshold;
  const float multiplier = d <= perfect ? config->perfectMultiplier : d <= good ? config->goodMultiplier : config->okMultiplier;
  // Uses the combo from before this hit, so the first hit has no bonus. With the defaults, a
  // perfect hit at combo 3 gives 1.3 × 150 = 195 points.
  const float raw = (config->comboScoreMultiplierPerHit * static_cast<float>(_combo) + 1) *
                    (multiplier * static_cast<float>(config->baseHitPoints));
  const int points = engine::RoundHalfEvenToInt32(static_cast<double>(raw));
  _score += points;
  _combo += 1;
  _currentNoteSpeed = std::min(config->maxNoteSpeed, _currentNoteSpeed + config->speedAddOnHit);
  RhythmNote* note = notes[best].Get();
  // The note leaves the list and all state is updated before OnHit is raised, so a handler sees
  // the finished hit and may reset the game.
  notes.erase(notes.begin() + static_cast<std::ptrdiff_t>(best));
  note->ResolveHit();
  // Keeps a second tap or a passing note just after the hit from breaking the combo in this lane.
  _laneSuppressUntil[static_cast<std::size_t>(lane)] = now + std::max(0.0f, laneMissGraceAfterHit);
  OnHit.Raise(HitInfo{lane, points, engine::Clamp01(1 - d / std::max(half, 0.0001f)), pointerScreenPos});
}

}  // namespace CodeBase
