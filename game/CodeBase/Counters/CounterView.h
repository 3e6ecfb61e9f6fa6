#pragma once
#include "CodeBase/Counters/BaseCounterView.h"

namespace CodeBase {

// The counter display: the value in its short form (1.5K, 2M).
class CounterView : public BaseCounterView {
 public:
  void DrawCounter(int counterValue) override;
};

}  // namespace CodeBase
