/*
 * Keeps calls due at a game time, each tied to an owner and a name, and runs the due ones in order
 * of time. Cancelling or running only marks an entry; Compact removes it later.
 */
#include "engine/DelayedCalls.h"

#include <algorithm>

namespace engine {

void DelayedCalls::Schedule(const void* owner, std::string name, double due, std::uint64_t frame,
                            std::function<void()> call) {
  auto p = std::make_unique<Pending>();
  p->owner = owner;
  p->name = std::move(name);
  p->due = due;
  p->order = ++seq_;
  p->call = std::move(call);
  p->scheduledFrame = frame;
  calls_.push_back(std::move(p));
}

void DelayedCalls::Cancel(const void* owner, std::string_view name, bool all) {
  for (auto& c : calls_)
    if (c->owner == owner && (all || c->name == name)) c->cancelled = true;
}

bool DelayedCalls::Has(const void* owner, std::string_view name) const {
  for (auto& c : calls_)
    if (c->owner == owner && !c->cancelled && c->name == name) return true;
  return false;
}

void DelayedCalls::RunDue(const FrameTime& f) {
  std::vector<Pending*> due;
  for (auto& c : calls_)
    if (!c->cancelled && c->scheduledFrame < f.frame && f.gameNow + kTimeEpsilon >= c->due) due.push_back(c.get());
  std::stable_sort(due.begin(), due.end(), [](Pending* a, Pending* b) {
    // Calls due at the same time run in the order they were scheduled.
    return a->due != b->due ? a->due < b->due : a->order < b->order;
  });
  // Entries are never freed during the phase (new ones may be added), so the pointers hold.
  for (Pending* p : due) {
    if (p->cancelled) continue;
    // Marked before it runs, so Has answers false from inside the call unless it schedules that
    // name again.
    p->cancelled = true;
    auto call = std::move(p->call);
    call();
  }
  Compact();
}

void DelayedCalls::Compact() {
  std::erase_if(calls_, [](auto& c) { return c->cancelled; });
}

std::size_t DelayedCalls::Count() const {
  std::size_t n = 0;
  for (auto& c : calls_) n += !c->cancelled;
  return n;
}

}  // namespace engine
