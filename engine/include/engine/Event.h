#pragma once
// Multicast events with subscription tokens. Handlers run in subscription order; one added
// during a raise first runs at a later raise; one removed before its turn is skipped; an event
// destroyed by its own handler is safe, and a token that outlives its event is harmless.
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

namespace detail {
struct EventStateBase {
  virtual ~EventStateBase() = default;
  virtual void Remove(std::uint64_t id) = 0;
};
}  // namespace detail

class [[nodiscard]] Subscription {
 public:
  Subscription() = default;
  Subscription(std::weak_ptr<detail::EventStateBase> state, std::uint64_t id) : state_(std::move(state)), id_(id) {}
  Subscription(Subscription&& o) noexcept : state_(std::move(o.state_)), id_(std::exchange(o.id_, 0)) {}
  Subscription& operator=(Subscription&& o) noexcept {
    if (this != &o) {
      Reset();
      state_ = std::move(o.state_);
      id_ = std::exchange(o.id_, 0);
    }
    return *this;
  }
  Subscription(const Subscription&) = delete;
  Subscription& operator=(const Subscription&) = delete;
  ~Subscription() { Reset(); }

  void Reset() {
    if (id_ != 0) {
      if (auto s = state_.lock()) s->Remove(id_);
      id_ = 0;
      state_.reset();
    }
  }
  bool IsActive() const { return id_ != 0 && !state_.expired(); }

 private:
  std::weak_ptr<detail::EventStateBase> state_;
  std::uint64_t id_ = 0;
};

template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  Event() : state_(std::make_shared<State>()) {}
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;
  ~Event() = default;

  [[nodiscard]] Subscription Subscribe(Handler handler) {
    auto slot = std::make_shared<Slot>();
    slot->id = ++state_->nextId;
    slot->fn = std::move(handler);
    state_->slots.push_back(slot);
    return Subscription(std::weak_ptr<detail::EventStateBase>(state_), slot->id);
  }

  void Raise(Args... args) {
    std::shared_ptr<State> keep = state_;  // the event may be destroyed by a handler
    keep->depth++;
    const std::size_t count = keep->slots.size();
    for (std::size_t i = 0; i < count && i < keep->slots.size(); ++i) {
      std::shared_ptr<Slot> slot = keep->slots[i];
      if (slot->alive) slot->fn(args...);
    }
    keep->depth--;
    if (keep->depth == 0) keep->Compact();
  }

  bool HasHandlers() const {
    for (const auto& s : state_->slots)
      if (s->alive) return true;
    return false;
  }
  void Clear() {
    for (auto& s : state_->slots) s->alive = false;
    if (state_->depth == 0) state_->Compact();
  }

 private:
  struct Slot {
    std::uint64_t id = 0;
    Handler fn;
    bool alive = true;
  };
  struct State : detail::EventStateBase {
    std::vector<std::shared_ptr<Slot>> slots;
    std::uint64_t nextId = 0;
    int depth = 0;
    void Remove(std::uint64_t id) override {
      for (auto& s : slots)
        if (s->id == id) s->alive = false;
      if (depth == 0) Compact();
    }
    void Compact() {
      std::erase_if(slots, [](const std::shared_ptr<Slot>& s) { return !s->alive; });
    }
  };
  std::shared_ptr<State> state_;
};

// Tokens owned by one component; cleared when the component is destroyed.
class SubscriptionBag {
 public:
  void Add(Subscription s) { subs_.push_back(std::move(s)); }
  void Clear() { subs_.clear(); }
  std::size_t Size() const { return subs_.size(); }

 private:
  std::vector<Subscription> subs_;
};

}  // namespace engine
