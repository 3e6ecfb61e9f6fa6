#pragma once
// Procedural 2D poses for the character: an animation set names states, each a pose function of
// time; triggers move to a state that plays once and returns to the set's idle state.
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/PendingTriggers.h"
#include "engine/Ref.h"

namespace engine {

class GameObject;

struct Pose {
  float bodyOffsetY = 0;  // world units
  float bodyLean = 0;     // degrees, counter-clockwise
  float headTilt = 0;
  float armLeft = 0, armRight = 0, legLeft = 0, legRight = 0;  // degrees from rest
};

struct AnimationState {
  std::string name;
  std::string trigger;  // empty: the idle state
  float duration = 1;   // seconds of one play at speed 1 (idle loops)
  // Pose shape: bob height, lean, arm swing and leg swing amplitudes, cycles per second.
  float bob = 0.02f, lean = 0, armSwing = 5, legSwing = 0, frequency = 0.5f;
};

struct AnimationSet {
  std::string name;
  std::vector<AnimationState> states;  // the first without a trigger is idle
  const AnimationState* Idle() const;
  const AnimationState* ForTrigger(const std::string& trigger) const;
};

// Poses the parts below its object named "Body", "Head", "ArmLeft", "ArmRight", "LegLeft" and
// "LegRight" (rotations and the body's height), relative to their rest, in game time x speed.
// Only active objects are searched, so with several skins under one character (one child per
// skin, one of them active) the shown skin moves and the others stay as they are. Each part's
// rest is taken from that part the first time it is posed and kept, so a skin switched off and
// on again moves about its own rest from the next frame.
class Animator : public Component {
 public:
  float speed = 1;  // kept across a change of set

  void SetAnimationSet(std::shared_ptr<const AnimationSet> set);
  const std::shared_ptr<const AnimationSet>& GetAnimationSet() const { return set_; }
  // Set twice before the next Update it counts once.
  void SetTrigger(const std::string& name);
  void ResetTrigger(const std::string& name);

  const std::string& CurrentState() const;
  float StateTime() const { return stateTime_; }
  int StatesEntered() const { return statesEntered_; }
  Pose CurrentPose() const;

  // Advances by `dt` of game time (Update does this each frame).
  void Advance(double dt);
  void Update() override;

 private:
  void Enter(const AnimationState* state);
  void Apply(const Pose& pose);

  std::shared_ptr<const AnimationSet> set_;
  const AnimationState* state_ = nullptr;
  PendingTriggers triggers_;
  float stateTime_ = 0;
  int statesEntered_ = 0;
  struct Rest {
    Ref<GameObject> part;
    float y = 0, rotation = 0;
  };
  const Rest& RestOf(GameObject& part);
  std::vector<Rest> rests_;
};

}  // namespace engine
