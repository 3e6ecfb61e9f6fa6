/*
 * Plays a UiAnimation as a chain of timed states and writes their curves to the owning object.
 * Advance takes a pending trigger, adds the frame time, passes through the states that time has
 * finished and applies the one it ends in. state_ points into the list held by animation_, so
 * replacing the animation must also replace the state. Setting an animation or enabling the
 * component starts from the first state.
 */
#include "engine/ui/UiAnimator.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

namespace {
// CurrentState returns a reference, so the answer for no state needs a string that outlives the
// call.
const std::string kNoState;
}

const UiAnimationState* UiAnimation::Find(std::string_view stateName) const {
  for (const auto& s : states)
    if (s.name == stateName) return &s;
  return nullptr;
}

const UiAnimationState* UiAnimation::ForTrigger(std::string_view trigger) const {
  // A state without a trigger is skipped, so an empty trigger name starts nothing.
  for (const auto& s : states)
    if (!s.trigger.empty() && s.trigger == trigger) return &s;
  return nullptr;
}

void UiAnimator::SetAnimation(std::shared_ptr<const UiAnimation> animation) {
  animation_ = std::move(animation);
  Enter(animation_ && !animation_->states.empty() ? &animation_->states.front() : nullptr);
}

void UiAnimator::SetTrigger(const std::string& name) { triggers_.Set(name); }

void UiAnimator::ResetTrigger(const std::string& name) { triggers_.Reset(name); }

const std::string& UiAnimator::CurrentState() const { return state_ ? state_->name : kNoState; }

void UiAnimator::Enter(const UiAnimationState* state) {
  state_ = state;
  time_ = 0;
}

void UiAnimator::OnEnable() {
  // Restarts the animation but leaves triggers that are still pending.
  if (animation_) Enter(animation_->states.empty() ? nullptr : &animation_->states.front());
}

void UiAnimator::Update() { Advance(Engine::Current().Frame().Delta(domain)); }

void UiAnimator::Advance(double dt) {
  if (!animation_) return;
  // A matching trigger cuts the current state off without writing its last frame. Enter resets the
  // time before dt is added, so the new state receives the whole frame.
  if (const UiAnimationState* s = triggers_.Take([&](const std::string& t) { return animation_->ForTrigger(t); }))
    Enter(s);
  if (!state_) return;
  time_ += static_cast<float>(dt);
  // A long frame may finish several states: each one finished writes its last frame, so what the
  // next one leaves alone ends where it should, and the time left over carries on. The hops are
  // bounded, so states of no length that lead to one another cannot spin.
  for (std::size_t hops = 0; time_ >= state_->duration; ++hops) {
    const UiAnimationState* next = state_->next.empty() ? nullptr : animation_->Find(state_->next);
    if (state_->loop && state_->duration > 0) {
      // Looping keeps the remainder, so 5 seconds into a 2 second state becomes 1. A looping state
      // with a length never moves on to its next.
      time_ = std::fmod(time_, state_->duration);
      break;
    }
    // A negative duration counts as 0; used as it is, it would add to the time left over.
    const float end = std::max(state_->duration, 0.0f);
    if (state_->loop || !next || hops >= animation_->states.size()) {
      time_ = end;  // holds its last frame
      break;
    }
    // With a 0.5 second state at time 0.7, the last frame is written at 0.5 and the next state
    // begins at 0.2.
    const float left = time_ - end;
    time_ = end;
    Apply();
    Enter(next);
    time_ = left;
  }
  Apply();
}

void UiAnimator::Apply() {
  const UiAnimationState& s = *state_;
  GameObject& o = Owner();
  // An empty curve writes nothing, so an axis without one keeps the value it has.
  if (!s.positionX.Empty() || !s.positionY.Empty()) {
    if (auto* rect = o.GetComponent<RectTransform>()) {
      Vec2 p = rect->AnchoredPosition();
      if (!s.positionX.Empty()) p.x = s.positionX.Evaluate(time_);
      if (!s.positionY.Empty()) p.y = s.positionY.Evaluate(time_);
      rect->SetAnchoredPosition(p);
    } else if (!warnedNoRect_) {
      // Apply runs again on later frames, so the flag limits the warning to one per animator.
      warnedNoRect_ = true;
      Log::Warning("UiAnimator on \"" + o.Name() + "\": no RectTransform to move");
    }
  }
  if (!s.scale.Empty()) {
    const float k = s.scale.Evaluate(time_);
    // One curve drives x and y alike, while z is kept.
    o.SetLocalScale({k, k, o.LocalScale().z});
  }
  if (!s.rotation.Empty()) o.SetLocalRotation(s.rotation.Evaluate(time_));
  if (!s.alpha.Empty()) {
    if (auto* group = o.GetComponent<CanvasGroup>()) {
      group->SetAlpha(s.alpha.Evaluate(time_));
    } else if (!warnedNoGroup_) {
      warnedNoGroup_ = true;
      Log::Warning("UiAnimator on \"" + o.Name() + "\": no CanvasGroup to fade");
    }
  }
}

}  // namespace engine::ui
