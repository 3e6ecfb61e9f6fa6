#pragma once
// One falling note of the rhythm lanes: placed at its lane's spawn point in the notes container,
// it falls at the speed it was spawned with whenever the game ticks it.
#include <cstdint>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/ui/RectTransform.h"

namespace CodeBase {

class RhythmNote : public engine::Component {
 public:
  int LaneIndex() const { return laneIndex_; }
  std::uint32_t SessionId() const { return sessionId_; }
  bool Resolved() const { return resolved_; }
  // The anchored y: the note's height in the container.
  float Y() const;
  float TargetY() const { return _targetY; }
  float Speed() const { return _speed; }

  // Takes its own rectangle; its image never takes a press.
  void Awake() override;

  void Init(int lane, engine::Vec2 startPos, float targetY, float speed, std::uint32_t sessionId);
  // Falls by speed × dt; gives the new y.
  float Tick(float dt);
  float DistanceToTarget() const;
  // Both destroy the note once; a second call does nothing.
  void ResolveHit();
  void ResolveKill();

 private:
  void Resolve();

  int laneIndex_ = 0;
  std::uint32_t sessionId_ = 0;
  engine::Ref<engine::ui::RectTransform> _rt;
  float _targetY = 0;
  float _speed = 0;
  bool resolved_ = false;
};

}  // namespace CodeBase
