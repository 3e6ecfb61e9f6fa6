#include "engine/Component.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace engine {

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  if (IsDestroyed() || !owner_ || !awoken_ || !owner_->ActiveInHierarchy()) return;
  Engine& e = Engine::Current("Component::SetEnabled");
  if (enabled && !live_) e.MakeLive(*this);
  else if (!enabled && live_) e.MakeNotLive(*this);
}

bool Component::IsActiveAndEnabled() const {
  return !IsDestroyed() && enabled_ && owner_ && owner_->ActiveInHierarchy();
}

RoutineHandle Component::StartRoutine(Routine routine) {
  return Engine::Current("StartRoutine").StartRoutineFor(*this, std::move(routine));
}

void Component::StopAllRoutines() { Engine::Current("StopAllRoutines").KillRoutinesOf(*this); }

void Component::ScheduleInvoke(std::string name, double delay, std::function<void()> call) {
  if (IsDestroyed()) return;
  Engine::Current("Invoke").ScheduleInvoke(*this, std::move(name), delay, std::move(call));
}

void Component::CancelInvoke(std::string_view name) { Engine::Current("CancelInvoke").CancelInvokes(*this, name, false); }
void Component::CancelInvoke() { Engine::Current("CancelInvoke").CancelInvokes(*this, {}, true); }
bool Component::IsInvoking(std::string_view name) const { return Engine::Current("IsInvoking").HasInvoke(*this, name); }

}  // namespace engine
