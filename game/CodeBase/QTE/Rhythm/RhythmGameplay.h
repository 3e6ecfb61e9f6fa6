#pragma once
// The rhythm lanes mini-game. Notes appear at the spawn zone of a random lane and fall at a
// constant speed through the lane's hit zone; a tap in the hit zone while a note crosses it is a
// hit. Each hit raises the points of the next ones through a running combo and the speed of the
// notes spawned later; a miss (a tap that finds no note, or a note that falls past the window)
// clears both. Motion and spawning run in game time, the tap timing in real time.
//
// All positions are in the local space of `notesParent`, y up: notes fall towards smaller y.
#include <cstdint>
#include <vector>

#include "CodeBase/QTE/Rhythm/RhythmConfig.h"
#include "CodeBase/QTE/Rhythm/RhythmNote.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/Prefab.h"
#include "engine/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"

namespace CodeBase {

class RhythmGameplay : public engine::Component {
 public:
  struct HitInfo {
    int lane = 0;
    int points = 0;
    float closeness01 = 0;            // 1 on the hit line, 0 at the window's edge
    engine::Vec2 pointerScreenPos{};  // screen pixels of the tap
  };
  struct MissInfo {
    engine::Vec2 pointerScreenPos{};  // (0, 0) for a note that passed
    bool fromInput = false;           // a tap that found no note
  };

  // Ссылки
  const RhythmConfig* config = nullptr;
  engine::Ref<engine::ui::RectTransform> notesParent;
  std::vector<engine::Ref<engine::ui::RectTransform>> spawnZones;  // one per lane
  std::vector<engine::Ref<engine::ui::RectTransform>> hitZones;    // one per lane
  engine::Prefab notePrefab;  // a RhythmNote template
  // Ввод / антидребезг
  float inputDebounceSeconds = 0.03f;
  // Устойчивость
  float missTolerance = 0.5f;
  float suppressMissAfterReset = 0.08f;
  float laneMissGraceAfterHit = 0.08f;

  engine::Event<HitInfo> OnHit;
  engine::Event<MissInfo> OnMiss;

  bool ResetOnMiss() const { return resetOnMiss_; }
  void SetResetOnMiss(bool value) { resetOnMiss_ = value; }

  // Switches the game on, activates its object, then clears the field.
  void StartMode(bool resetScore);
  void StopMode();
  // Clears the field and starts anew; works before the game's creation too.
  void ResetAndClear(bool resetScore);
  // A press at a screen point: judged in the lane whose hit zone holds it, else ignored.
  void TryHitAtScreenPosition(engine::Vec2 screenPos);
  void TryHitLane(int lane);
  void TryHitLane(int lane, const engine::ui::PointerEventData* evt);

  void Awake() override;
  void OnEnable() override;
  void Update() override;

  // Read-outs of the running state.
  int MaxSpawnsPerFrame() const { return maxSpawnsPerFrame; }
  void SetMaxSpawnsPerFrame(int value) { maxSpawnsPerFrame = value; }
  int LaneCount() const { return static_cast<int>(_laneNotes.size()); }
  const std::vector<engine::Ref<RhythmNote>>& LaneNotes(int lane) const { return _laneNotes.at(static_cast<std::size_t>(lane)); }
  float CurrentNoteSpeed() const { return _currentNoteSpeed; }
  int Combo() const { return _combo; }
  std::int64_t Score() const { return _score; }
  std::uint32_t SessionIdValue() const { return _sessionId; }
  float SpawnAccum() const { return _spawnAccum; }
  float CurrentSpawnDelay() const { return _currentSpawnDelay; }
  // The references were found missing at creation: the game does nothing from then on.
  bool IsInert() const { return _inert; }

  // The lane's geometry in the container's space, as each frame and tap computes it.
  float GetLaneCenterY(int lane) const;
  float GetLaneHalfWindow(int lane) const;
  engine::Color ResolveNoteColorForLane(int lane) const;
  int FindLaneByScreenPoint(engine::Vec2 screenPos) const;

 private:
  void _TryHitLane(int lane, engine::Vec2 pointerScreenPos);
  float NextSpawnDelay() const;
  void SpawnNote(int lane);
  engine::Vec2 ToLocal(const engine::ui::RectTransform& rt, bool center) const;
  bool ReferencesSet() const;
  bool MissSuppressed(int lane, float now) const;
  void ApplyMissRule();

  // Спавн (FPS-независимо)
  int maxSpawnsPerFrame = 4;
  bool resetOnMiss_ = true;

  std::vector<std::vector<engine::Ref<RhythmNote>>> _laneNotes;  // oldest first
  std::uint32_t _sessionId = 0;
  float _currentNoteSpeed = 0;
  int _combo = 0;
  std::int64_t _score = 0;  // stored only
  engine::Ref<engine::ui::Canvas> _rootCanvas;
  float _lastInputTime = -999;
  float _spawnAccum = 0;
  float _currentSpawnDelay = 0;
  float _suppressMissUntil = 0;
  std::vector<float> _laneSuppressUntil;
  bool _resetInProgress = false;
  bool _inert = false;
};

}  // namespace CodeBase
