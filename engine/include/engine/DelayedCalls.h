#pragma once
// Calls by name after a delay of game time (Component::Invoke): each fires once, in the
// delayed-call phase of the first later frame at or after its due time, by due time and then
// scheduling order. A call never fires in the frame that scheduled it, even with no delay.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Time.h"

namespace engine {

class DelayedCalls {
 public:
  // `owner` keys the cancels and the look-ups; `frame` is the frame the call is scheduled in.
  void Schedule(const void* owner, std::string name, double due, std::uint64_t frame, std::function<void()> call);
  // That name on this owner, or every call of the owner when `all`.
  void Cancel(const void* owner, std::string_view name, bool all);
  bool Has(const void* owner, std::string_view name) const;

  // The delayed-call phase.
  void RunDue(const FrameTime& frame);
  // Frees cancelled entries; only between phases, never while calls run.
  void Compact();
  void Clear() { calls_.clear(); }
  std::size_t Count() const;

 private:
  struct Pending {
    const void* owner;
    std::string name;
    double due;
    std::uint64_t order;
    std::function<void()> call;
    std::uint64_t scheduledFrame;
    bool cancelled = false;
  };
  std::vector<std::unique_ptr<Pending>> calls_;
  std::uint64_t seq_ = 0;
};

}  // namespace engine
