#pragma once
// Keyframed animation of an interface element: named states, each a set of curves over its own
// seconds for the RectTransform's anchored position, the object's scale and rotation and the
// CanvasGroup's alpha. A trigger moves to the state that answers it at once; a state that ends
// writes its last frame and moves on to its `next`, loops, or holds that frame. The map's unlock pop-up, say: Hidden, then "unlock"
// starts Appear, which goes on to Pulse, then Go, then back to Hidden.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/AnimationCurve.h"
#include "engine/Component.h"
#include "engine/PendingTriggers.h"
#include "engine/Time.h"

namespace engine::ui {

struct UiAnimationState {
  std::string name;
  std::string trigger;  // empty: reached only as the first state or as another's next
  float duration = 1;   // seconds of one play
  bool loop = false;    // plays again until a trigger takes it elsewhere
  std::string next;     // entered when a play ends (unless looping); empty: the last frame holds
  // Curves over the state's seconds; an empty one leaves its property alone.
  AnimationCurve positionX, positionY;  // anchored position
  AnimationCurve scale;                 // x and y alike
  AnimationCurve rotation;              // degrees, counter-clockwise
  AnimationCurve alpha;                 // the CanvasGroup's
};

struct UiAnimation {
  std::string name;
  std::vector<UiAnimationState> states;  // the first is where it starts
  const UiAnimationState* Find(std::string_view stateName) const;
  const UiAnimationState* ForTrigger(std::string_view trigger) const;
};

class UiAnimator : public Component {
 public:
  // Game time by default; real time for an element that must move while the game is stopped.
  TimeDomain domain = TimeDomain::Game;

  // Starts at the animation's first state.
  void SetAnimation(std::shared_ptr<const UiAnimation> animation);
  const std::shared_ptr<const UiAnimation>& Animation() const { return animation_; }
  // Taken at the next advance, even one set while the object is inactive; set twice it counts
  // once; one that no state answers is dropped then.
  void SetTrigger(const std::string& name);
  void ResetTrigger(const std::string& name);

  const std::string& CurrentState() const;
  float StateTime() const { return time_; }

  // Moves on by `dt` seconds and writes the current values (Update does it with the frame's delta).
  void Advance(double dt);
  void Update() override;
  // Shown again, it starts over from the first state (a pop-up plays its appearance each time).
  void OnEnable() override;

 private:
  void Enter(const UiAnimationState* state);
  void Apply();

  std::shared_ptr<const UiAnimation> animation_;
  const UiAnimationState* state_ = nullptr;
  PendingTriggers triggers_;
  float time_ = 0;
  bool warnedNoRect_ = false, warnedNoGroup_ = false;
};

}  // namespace engine::ui
