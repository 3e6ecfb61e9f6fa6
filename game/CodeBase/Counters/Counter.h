#pragma once
// An observable integer under every number the player sees. Every plain change is announced,
// also an addition of zero (the views counter reads that as a miss). Arithmetic saturates at
// the 32-bit limits instead of wrapping; the value may still go below zero.
#include <atomic>
#include <cstdint>
#include <memory>

#include "engine/Event.h"
#include "engine/RealTimeTasks.h"

namespace CodeBase {

class Counter {
 public:
  explicit Counter(int startValue);
  Counter(const Counter&) = delete;
  Counter& operator=(const Counter&) = delete;

  int CounterValue() const { return _counterValue; }

  void SetValue(int counterValue);
  void AddCounter(int addValue);
  void SubtractValue(int subtractValue);
  void Reset();

  // Moves the value to value + addValue over durationSeconds of real time, stepping every 10 ms
  // on the main thread; the first step runs inside this call. An interrupting addition stops
  // every older interrupting one on this counter at its next step. The handle completes at the
  // end (at once for an addition of zero) and faults for a non-positive duration. Steps stop
  // when the counter is destroyed.
  engine::TaskHandle AddCounter(int addValue, float durationSeconds, bool interruptPrevious);
  // Every interrupting animated addition running on this counter stops at its next step, writing
  // nothing more; the value stays where it is.
  void InterruptAdditions();

  engine::Event<int> onValueChanged;

 private:
  void Store(int value);
  bool Step(double realNow, double startedAt, int start, int target, float durationSeconds, bool interrupt,
            std::int32_t epoch);

  std::int32_t _counterValue;
  std::atomic<std::int32_t> _animEpoch{0};
  // The animated additions' weak target: it dies with the counter, so they never step a dead one.
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace CodeBase
