#pragma once
#include <functional>
#include <vector>

#include "engine/Event.h"

namespace engine::ui {

// A widget's event. `Subscribe` gives a token the listener keeps (scene bindings, held in the
// listener's bag); `AddListener` keeps the token inside, and `RemoveAllListeners` drops only
// those, sparing the scene-bound ones.
template <class... Args>
class ListenerEvent {
 public:
  [[nodiscard]] Subscription Subscribe(std::function<void(Args...)> handler) { return event_.Subscribe(std::move(handler)); }
  void AddListener(std::function<void(Args...)> handler) { owned_.push_back(event_.Subscribe(std::move(handler))); }
  void RemoveAllListeners() { owned_.clear(); }
  void Invoke(Args... args) { event_.Raise(args...); }
  bool HasHandlers() const { return event_.HasHandlers(); }

 private:
  Event<Args...> event_;
  std::vector<Subscription> owned_;
};

}  // namespace engine::ui
