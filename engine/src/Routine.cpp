/*
 * Builds the wake conditions that a routine awaits. Each one records the current frame, and the
 * scheduler resumes the routine only in a later frame, even if the condition already holds.
 */
#include "engine/Routine.h"

#include "engine/Engine.h"

namespace engine {

WaitAwaiter NextFrame() {
  WakeCondition c;
  c.kind = WakeCondition::Kind::NextFrame;
  c.afterFrame = Engine::Current("NextFrame").Frame().frame;
  return {std::move(c)};
}

WaitAwaiter WaitSeconds(double seconds, TimeDomain domain) {
  // Written as a negation so that NaN, like zero and negatives, waits one frame.
  if (!(seconds > 0)) return NextFrame();
  WakeCondition c;
  c.kind = WakeCondition::Kind::Seconds;
  const FrameTime& f = Engine::Current("WaitSeconds").Frame();
  c.afterFrame = f.frame;
  c.domain = domain;
  c.due = f.Now(domain) + seconds;
  return {std::move(c)};
}

WaitAwaiter WaitUntil(std::function<bool()> predicate) {
  WakeCondition c;
  c.kind = WakeCondition::Kind::Predicate;
  c.afterFrame = Engine::Current("WaitUntil").Frame().frame;
  c.predicate = std::move(predicate);
  return {std::move(c)};
}

WaitAwaiter Wait(std::shared_ptr<AsyncOperation> op) {
  // A null operation counts as done.
  return WaitUntil([op = std::move(op)] { return !op || op->IsDone(); });
}

}  // namespace engine
