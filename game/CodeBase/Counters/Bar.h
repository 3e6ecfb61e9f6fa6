#pragma once
// An integer progress bar that wraps when full and announces each wrap. A max of 0 or less
// never wraps; the current value is added with saturation at the 32-bit limits.
#include <memory>

#include "engine/Event.h"

namespace CodeBase {

class Bar {
 public:
  // Stores both as given: no wrap and no event, even when current is at or above max.
  Bar(int current, int max);
  Bar(const Bar&) = delete;
  Bar& operator=(const Bar&) = delete;

  int Current() const { return _current; }
  int Max() const { return _max; }

  // Wraps once per full bar, raising onFill each time (a handler may change the max), then onBar.
  void AddValue(int addValue);
  void SetMaxValue(int maxValue);
  void SetValue(int currentValue);
  void ResetValue();

  engine::Event<int, int> onBar;
  engine::Event<> onFill;

 private:
  int _current;
  int _max;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);  // tells a wrap loop its bar was destroyed
};

}  // namespace CodeBase
