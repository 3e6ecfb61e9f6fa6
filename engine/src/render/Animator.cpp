/*
 * Plays one state of an animation set at a time and poses the owner's named child parts from it.
 * Each Advance takes the pending triggers, moves the state's clock, returns to idle when a
 * triggered state has run its length, and then computes and applies the pose. Poses are offsets
 * from a rest position and rotation remembered per part, so they do not add up from frame to
 * frame.
 */
#include "engine/render/Animator.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace engine {

namespace {
// CurrentState() returns a reference, so the text for no state has to outlive the call.
const std::string kNoState;

// The first active object of that name below `o`, depth first: a switched-off skin hides its parts.
GameObject* FindPart(GameObject& o, const std::string& name) {
  // An inactive or destroyed child is skipped with everything below it, so a part of the same name
  // under an active sibling is found instead.
  for (std::size_t i = 0; i < o.ChildCount(); ++i) {
    GameObject& c = o.Child(i);
    if (c.IsDestroyed() || !c.ActiveSelf()) continue;
    if (c.Name() == name) return &c;
    if (GameObject* deeper = FindPart(c, name)) return deeper;
  }
  return nullptr;
}
}  // namespace

const AnimationState* AnimationSet::Idle() const {
  for (const auto& s : states)
    if (s.trigger.empty()) return &s;
  return states.empty() ? nullptr : &states.front();
}

const AnimationState* AnimationSet::ForTrigger(const std::string& trigger) const {
  for (const auto& s : states)
    if (!s.trigger.empty() && s.trigger == trigger) return &s;
  return nullptr;
}

// `state_` points into the set, so it is cleared along with the old one; pending triggers are
// dropped too.
void Animator::SetAnimationSet(std::shared_ptr<const AnimationSet> set) {
  set_ = std::move(set);
  triggers_ = {};
  state_ = nullptr;
  stateTime_ = 0;
  if (set_) Enter(set_->Idle());
}

void Animator::SetTrigger(const std::string& name) { triggers_.Set(name); }

void Animator::ResetTrigger(const std::string& name) { triggers_.Reset(name); }

const std::string& Animator::CurrentState() const { return state_ ? state_->name : kNoState; }

void Animator::Enter(const AnimationState* state) {
  state_ = state;
  stateTime_ = 0;
  if (state) ++statesEntered_;
}

void Animator::Update() { Advance(Engine::Current().Frame().gameDelta); }

void Animator::Advance(double dt) {
  if (!set_) return;
  // Pending triggers are consumed together: one that names a state starts it once.
  if (const AnimationState* s = triggers_.Take([&](const std::string& t) { return set_->ForTrigger(t); }))
    Enter(s);
  // Enter() sets the clock back to 0, so time past the end is not carried over: at 0.45 of 0.5
  // seconds, a step of 0.1 starts idle at 0, not at 0.05.
  stateTime_ += static_cast<float>(dt) * speed;
  if (state_ && !state_->trigger.empty() && stateTime_ >= state_->duration) Enter(set_->Idle());
  Apply(CurrentPose());
}

Pose Animator::CurrentPose() const {
  Pose p;
  if (!state_) return p;
  const AnimationState& s = *state_;
  // Frequency is in cycles per second: at 2, a quarter second gives half a turn, where the wave is
  // back at 0.
  float phase = 2 * std::numbers::pi_v<float> * s.frequency * stateTime_;
  // A triggered move rises and settles over its play; idle keeps its lean.
  float envelope = s.trigger.empty() || s.duration <= 0 ? 1.0f : std::sin(std::numbers::pi_v<float> * Clamp01(stateTime_ / s.duration));
  float wave = std::sin(phase);
  // Maps the wave from -1..1 to 0..1, so a bob of 0.1 moves the body between its rest height and
  // 0.1 above it.
  p.bodyOffsetY = s.bob * (0.5f + 0.5f * wave);
  p.bodyLean = s.lean * envelope;
  p.headTilt = s.lean * 0.5f * envelope + 2 * std::sin(phase * 0.5f);
  p.armLeft = s.armSwing * wave;
  p.armRight = -s.armSwing * wave;
  p.legLeft = s.legSwing * wave;
  p.legRight = -s.legSwing * wave;
  return p;
}

// The rest is captured the first time a part is posed, before its transform is changed. The
// returned reference lasts only until `rests_` next grows or shrinks.
const Animator::Rest& Animator::RestOf(GameObject& part) {
  for (const Rest& r : rests_)
    if (r.part.Get() == &part) return r;
  rests_.push_back({Ref<GameObject>(&part), part.LocalPosition().y, part.LocalRotation()});
  return rests_.back();
}

void Animator::Apply(const Pose& pose) {
  std::erase_if(rests_, [](const Rest& r) { return !r.part; });  // parts destroyed since
  GameObject& o = Owner();
  if (GameObject* body = FindPart(o, "Body")) {
    const Rest& rest = RestOf(*body);
    // Only y is driven; x and z keep whatever other code has set.
    Vec3 p = body->LocalPosition();
    body->SetLocalPosition({p.x, rest.y + pose.bodyOffsetY, p.z});
    body->SetLocalRotation(rest.rotation + pose.bodyLean);
  }
  // Names and angles pair up by index, so both arrays must keep the same order. Parts that are not
  // found are skipped.
  const char* names[5] = {"Head", "ArmLeft", "ArmRight", "LegLeft", "LegRight"};
  const float angles[5] = {pose.headTilt, pose.armLeft, pose.armRight, pose.legLeft, pose.legRight};
  for (int i = 0; i < 5; ++i)
    if (GameObject* part = FindPart(o, names[i])) part->SetLocalRotation(RestOf(*part).rotation + angles[i]);
}

}  // namespace engine
