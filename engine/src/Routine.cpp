#include "engine/Routine.h"

#include "engine/Engine.h"

namespace engine {

WaitAwaiter NextFrame() {
  WakeCondition c;
  c.kind = WakeCondition::Kind::NextFrame;
  c.afterFrame = Engine::Current().Frame().frame;
  return {std::move(c)};
}

WaitAwaiter WaitSeconds(double seconds, TimeDomain domain) {
  if (!(seconds > 0)) return NextFrame();
  WakeCondition c;
  c.kind = WakeCondition::Kind::Seconds;
  c.afterFrame = Engine::Current().Frame().frame;
  c.domain = domain;
  c.due = Engine::Current().Frame().Now(domain) + seconds;
  return {std::move(c)};
}

WaitAwaiter WaitUntil(std::function<bool()> predicate) {
  WakeCondition c;
  c.kind = WakeCondition::Kind::Predicate;
  c.afterFrame = Engine::Current().Frame().frame;
  c.predicate = std::move(predicate);
  return {std::move(c)};
}

WaitAwaiter Wait(std::shared_ptr<AsyncOperation> op) {
  return WaitUntil([op = std::move(op)] { return !op || op->IsDone(); });
}

}  // namespace engine
