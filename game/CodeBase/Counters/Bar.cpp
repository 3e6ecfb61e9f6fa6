#include "CodeBase/Counters/Bar.h"

#include "engine/Math.h"

namespace CodeBase {

Bar::Bar(int current, int max) : _current(current), _max(max) {}

void Bar::AddValue(int addValue) {
  if (addValue == 0) {
    onBar.Raise(_current, _max);
    return;
  }
  _current = engine::SatAdd(_current, addValue);
  const std::weak_ptr<int> alive = alive_;
  while (_current >= _max && _max > 0) {
    _current -= _max;
    onFill.Raise();  // may set a new max: the loop test reads both again
    if (alive.expired()) return;  // a handler destroyed the bar
  }
  onBar.Raise(_current, _max);
}

void Bar::SetMaxValue(int maxValue) {
  _max = maxValue;
  onBar.Raise(_current, maxValue);
}

void Bar::SetValue(int currentValue) {
  _current = currentValue;
  onBar.Raise(currentValue, _max);
}

void Bar::ResetValue() {
  _current = 0;
  onBar.Raise(0, _max);
}

}  // namespace CodeBase
