/*
 * Runs repeating step functions on real time until they return true or their target expires. Start
 * makes the first call itself and queues a task only if more steps are needed; StepDue then runs
 * the queue. The returned handle shares its state with the queued task, so completion shows on
 * both sides.
 */
#include "engine/RealTimeTasks.h"

#include "engine/Engine.h"

namespace engine {

TaskHandle RealTimeTasks::Completed() {
  auto s = std::make_shared<TaskState>();
  s->status = TaskState::Status::Completed;
  return s;
}

TaskHandle RealTimeTasks::Faulted(std::string argument, std::string message) {
  auto s = std::make_shared<TaskState>();
  s->status = TaskState::Status::Faulted;
  s->argument = std::move(argument);
  s->message = std::move(message);
  return s;
}

TaskHandle RealTimeTasks::Start(std::weak_ptr<void> target, std::function<bool(double)> step, double interval) {
  auto state = std::make_shared<TaskState>();
  if (target.expired()) {
    state->status = TaskState::Status::Completed;
    return state;
  }
  const FrameTime& f = Engine::Current("RealTimeTasks::Start").Frame();
  if (step(f.realNow)) {
    state->status = TaskState::Status::Completed;
    return state;
  }
  auto t = std::make_shared<Task>();
  t->target = std::move(target);
  t->step = std::move(step);
  // A zero, negative or NaN interval falls back to 10 ms.
  t->interval = interval > 0 ? interval : 0.010;
  t->due = f.realNow + t->interval;
  t->armedFrame = f.frame;
  t->state = state;
  tasks_.push_back(std::move(t));
  return state;
}

void RealTimeTasks::StepDue(double realNow, std::uint64_t frame) {
  // Step handlers may start or stop other tasks: walk a snapshot.
  std::vector<std::shared_ptr<Task>> snapshot = tasks_;
  for (auto& t : snapshot) {
    if (t->state->IsCompleted()) continue;
    if (t->target.expired()) {
      t->state->status = TaskState::Status::Completed;
      continue;
    }
    // A task must be past its due time and in a later frame than its last step, so it steps at
    // most once per frame.
    if (t->armedFrame >= frame || realNow + kTimeEpsilon < t->due) continue;
    if (t->step(realNow)) {
      t->state->status = TaskState::Status::Completed;
    } else {
      // Counted from now, so missed steps are not caught up: a 0.01 interval with 0.05 frames
      // steps once a frame, not five times.
      t->due = realNow + t->interval;
      t->armedFrame = frame;
    }
  }
  std::erase_if(tasks_, [](auto& t) { return t->state->IsCompleted(); });
}

}  // namespace engine
