/*
 * Keeps an integer and announces changes through Store, the one place that writes it after
 * construction. The timed AddCounter hands Step to the engine's real-time tasks, and Step moves
 * the value until it returns true. _animEpoch links interrupting additions: raising it makes the
 * older ones end.
 */
#include "CodeBase/Counters/Counter.h"

#include "engine/Engine.h"
#include "engine/Math.h"

namespace CodeBase {

Counter::Counter(int startValue) : _counterValue(startValue) {}

void Counter::Store(int value) {
  _counterValue = value;
  onValueChanged.Raise(value);
}

void Counter::SetValue(int counterValue) { Store(counterValue); }
void Counter::AddCounter(int addValue) { Store(engine::SatAdd(_counterValue, addValue)); }
void Counter::SubtractValue(int subtractValue) { Store(engine::SatSub(_counterValue, subtractValue)); }
void Counter::Reset() { Store(0); }

engine::TaskHandle Counter::AddCounter(int addValue, float durationSeconds, bool interruptPrevious) {
  if (addValue == 0) return engine::RealTimeTasks::Completed();
  // Written as a negated test so that NaN is refused too.
  if (!(durationSeconds > 0)) return engine::RealTimeTasks::Faulted("durationSeconds", "Время должно быть > 0.");
  const int start = _counterValue;
  const int target = engine::SatAdd(start, addValue);
  // Each interrupting addition takes a new epoch and ends once the counter's epoch differs from
  // its own. The others carry 0, which Step ignores.
  const std::int32_t epoch = interruptPrevious ? _animEpoch.fetch_add(1, std::memory_order_acq_rel) + 1 : 0;
  engine::Engine& engine = engine::Engine::Current();
  const double startedAt = engine.Frame().realNow;
  return engine.Tasks().Start(
      alive_,
      [this, startedAt, start, target, durationSeconds, interruptPrevious, epoch](double realNow) {
        return Step(realNow, startedAt, start, target, durationSeconds, interruptPrevious, epoch);
      },
      0.010);
}

void Counter::InterruptAdditions() { _animEpoch.fetch_add(1, std::memory_order_acq_rel); }

bool Counter::Step(double realNow, double startedAt, int start, int target, float durationSeconds, bool interrupt,
                   std::int32_t epoch) {
  if (interrupt && _animEpoch.load(std::memory_order_acquire) != epoch) return true;
  const double t = (realNow - startedAt) / static_cast<double>(durationSeconds);
  if (t >= 1) {
    // The last step announces the target even if rounding had already reached it.
    Store(target);
    return true;
  }
  const double v = start + (static_cast<double>(target) - start) * t;
  // From 10 to 15, t 0.5 gives 12.5, which rounds half to even to 12. Steps that round to the
  // current value raise no event.
  const int rounded = engine::RoundHalfEvenToInt32(v);
  if (rounded != _counterValue) Store(rounded);
  return false;
}

}  // namespace CodeBase
