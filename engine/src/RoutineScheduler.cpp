/*
 * Owns coroutine frames in reusable slots and resumes them when their wake condition is met. Start
 * runs a routine at once up to its first suspension, and ResumeDue continues the waiting ones in
 * start order. A handle is an index plus a generation, so an old handle does not match a later
 * routine in the same slot. Slot 0 is a placeholder, which makes index 0 mean no routine.
 */
#include "engine/RoutineScheduler.h"

#include <algorithm>

namespace engine {

RoutineScheduler::RoutineScheduler() { slots_.push_back({}); }

RoutineScheduler::~RoutineScheduler() { Clear(); }

void RoutineScheduler::Clear() {
  for (auto& s : slots_)
    if (s.used && s.handle) s.handle.destroy();
  slots_.clear();
  slots_.push_back({});
  free_.clear();
  order_.clear();
}

RoutineHandle RoutineScheduler::Start(const void* owner, Routine routine) {
  std::uint32_t index;
  if (!free_.empty()) {
    index = free_.back();
    free_.pop_back();
  } else {
    index = static_cast<std::uint32_t>(slots_.size());
    slots_.push_back({});
  }
  Slot& s = slots_[index];
  s.handle = routine.Release();
  s.owner = owner;
  s.generation++;
  s.used = true;
  s.killed = false;
  s.running = false;
  s.startSeq = ++seq_;
  // Copied before Resume, because the routine may start others and grow slots_, leaving s
  // dangling, or finish and free the slot.
  const std::uint32_t gen = s.generation;
  order_.push_back({index, s.startSeq});
  Resume(index);
  return {index, gen};
}

void RoutineScheduler::Free(std::uint32_t index) {
  Slot& s = slots_[index];
  s.handle = {};
  s.used = false;
  s.owner = nullptr;
  free_.push_back(index);
}

void RoutineScheduler::Resume(std::uint32_t index) {
  slots_[index].running = true;
  Routine::Handle h = slots_[index].handle;
  h.resume();
  Slot& s = slots_[index];  // the table may have grown during the step
  s.running = false;
  // A routine stopped during its own step is destroyed here, once its code is no longer on the
  // stack.
  if (h.done() || s.killed) {
    h.destroy();
    Free(index);
  }
}

// The slot table is walked by index because destroying a frame can run destructors that call back
// into the scheduler.
void RoutineScheduler::StopAll(const void* owner) {
  for (std::uint32_t i = 1; i < slots_.size(); ++i)
    if (slots_[i].used && !slots_[i].killed && slots_[i].owner == owner) Stop(i, slots_[i].generation);
}

bool RoutineScheduler::IsRunning(std::uint32_t index, std::uint32_t generation) const {
  if (index == 0 || index >= slots_.size()) return false;
  const Slot& s = slots_[index];
  return s.used && !s.killed && s.generation == generation;
}

void RoutineScheduler::Stop(std::uint32_t index, std::uint32_t generation) {
  if (!IsRunning(index, generation)) return;
  Slot& s = slots_[index];
  s.killed = true;
  if (s.running) return;  // the step on the stack finishes; its frame goes when it returns
  Routine::Handle h = s.handle;
  // Freed before the frame is destroyed, so destructors that run in destroy already see the
  // routine as gone.
  Free(index);
  h.destroy();
}

void RoutineScheduler::Compact() {
  // A reused slot has a new startSeq, so the entry left by its previous routine is dropped while
  // the new one keeps its place.
  std::erase_if(order_, [this](const OrderEntry& o) {
    return !slots_[o.index].used || slots_[o.index].startSeq != o.startSeq;
  });
}

void RoutineScheduler::ResumeDue(const FrameTime& f) {
  struct Due {
    std::uint32_t index, generation;
  };
  // Resumed routines may start or stop others, which changes order_, so the walk uses a copy.
  // Routines started during it wait for a later call.
  std::vector<Due> snapshot;
  snapshot.reserve(order_.size());
  for (const OrderEntry& o : order_)
    if (slots_[o.index].used && slots_[o.index].startSeq == o.startSeq)
      snapshot.push_back({o.index, slots_[o.index].generation});
  for (const Due& d : snapshot) {
    // An earlier routine in this walk may have stopped this one, and a running routine must not be
    // resumed again from inside its own step.
    if (!IsRunning(d.index, d.generation) || slots_[d.index].running) continue;
    WakeCondition& w = slots_[d.index].handle.promise().wake;
    if (f.frame <= w.afterFrame) continue;  // started or waiting since this frame: next one
    bool ready = false;
    switch (w.kind) {
      case WakeCondition::Kind::None:
      case WakeCondition::Kind::NextFrame: ready = true; break;
      case WakeCondition::Kind::Seconds: ready = f.Now(w.domain) + kTimeEpsilon >= w.due; break;
      case WakeCondition::Kind::Predicate: ready = !w.predicate || w.predicate(); break;
    }
    if (!ready || !IsRunning(d.index, d.generation)) continue;
    Resume(d.index);
  }
  Compact();
}

std::size_t RoutineScheduler::Count() const {
  std::size_t n = 0;
  for (auto& s : slots_) n += s.used && !s.killed;
  return n;
}

}  // namespace engine
