#pragma once
// The running routines: a slot table with generation-checked handles, resumed in the routine
// phase in start order. A frame is never freed while it runs: a routine stopped during its own
// step (its object deactivated) finishes that step and goes when it returns.
#include <cstdint>
#include <vector>

#include "engine/Routine.h"
#include "engine/Time.h"

namespace engine {

class RoutineScheduler {
 public:
  RoutineScheduler();
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  // Runs the body to its first wait inside the call. `owner` only keys StopAll.
  RoutineHandle Start(const void* owner, Routine routine);
  bool IsRunning(std::uint32_t index, std::uint32_t generation) const;
  void Stop(std::uint32_t index, std::uint32_t generation);
  void StopAll(const void* owner);

  // The routine phase: each routine that was running at entry and whose wait is over, once.
  void ResumeDue(const FrameTime& frame);
  // Forgets the start-order entries of slots that ended.
  void Compact();
  // Destroys every frame (the engine's end).
  void Clear();
  std::size_t Count() const;

 private:
  struct Slot {
    Routine::Handle handle;
    const void* owner = nullptr;
    std::uint32_t generation = 1;
    std::uint64_t startSeq = 0;
    bool used = false, killed = false, running = false;
  };
  struct OrderEntry {
    std::uint32_t index;
    std::uint64_t startSeq;  // a reused slot's old entry no longer matches
  };
  void Resume(std::uint32_t index);
  void Free(std::uint32_t index);

  std::vector<Slot> slots_;  // index 0 is the null handle
  std::vector<std::uint32_t> free_;
  std::vector<OrderEntry> order_;  // slots in start order
  std::uint64_t seq_ = 0;
};

}  // namespace engine
