/*
 * Forwards a component's enabling, routines and delayed calls to the current engine, passing the
 * component itself as the owner so that they can later be stopped by owner. The enabled flag and
 * the live state are separate: the flag may change at any time, while going live or not needs an
 * awake component on an active object.
 */
#include "engine/Component.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/TransformReadScope.h"

namespace engine {

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  TransformReadScope::Changed();  // a layout group or a canvas switched on or off
  enabled_ = enabled;
  // For a component not yet awake or on an inactive object only the flag changes; Engine::Wake
  // reads it once the object becomes active.
  if (IsDestroyed() || !owner_ || !awoken_ || !owner_->ActiveInHierarchy()) return;
  Engine& e = Engine::Current("Component::SetEnabled");
  if (enabled && !live_) e.MakeLive(*this);
  else if (!enabled && live_) e.MakeNotLive(*this);
}

bool Component::IsActiveAndEnabled() const {
  return !IsDestroyed() && enabled_ && owner_ && owner_->ActiveInHierarchy();
}

RoutineHandle Component::StartRoutine(Routine routine) {
  Engine& e = Engine::Current("StartRoutine");
  if (IsDestroyed() || !owner_ || !owner_->ActiveInHierarchy()) {
    Log::Warning("StartRoutine: '" + (owner_ ? owner_->Name() : std::string("?")) + "' is inactive; the routine does not run");
    return {};
  }
  return e.Routines().Start(this, std::move(routine));
}

void Component::StopAllRoutines() { Engine::Current("StopAllRoutines").Routines().StopAll(this); }

void Component::ScheduleInvoke(std::string name, double delay, std::function<void()> call) {
  if (IsDestroyed()) return;
  Engine& e = Engine::Current("Invoke");
  const FrameTime& f = e.Frame();
  // A negative delay counts as zero. The frame number goes along so that even a call without delay
  // waits for a later frame.
  e.Calls().Schedule(this, std::move(name), f.gameNow + std::max(0.0, delay), f.frame, std::move(call));
}

void Component::CancelInvoke(std::string_view name) { Engine::Current("CancelInvoke").Calls().Cancel(this, name, false); }
void Component::CancelInvoke() { Engine::Current("CancelInvoke").Calls().Cancel(this, {}, true); }
bool Component::IsInvoking(std::string_view name) const { return Engine::Current("IsInvoking").Calls().Has(this, name); }

// A handle may outlive its engine; with none current it reports that nothing runs.
bool RoutineHandle::IsRunning() const { return Engine::HasCurrent() && Engine::Current().Routines().IsRunning(index_, generation_); }

void RoutineHandle::Stop() const {
  if (Engine::HasCurrent()) Engine::Current().Routines().Stop(index_, generation_);
}

}  // namespace engine
