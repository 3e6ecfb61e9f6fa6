#pragma once
// Timed routines as C++20 coroutines. StartRoutine runs the body to its first wait inside the
// call; waits resume in Phase::Routines. No capturing-lambda coroutines; parameters by value.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <variant>

#include "engine/Time.h"

namespace engine {

// Anything a routine can wait for (scene loads, activations, clip loads, localisation start-up).
class AsyncOperation {
 public:
  virtual ~AsyncOperation() = default;
  virtual bool IsDone() const = 0;
};

struct WakeCondition {
  enum class Kind { None, NextFrame, Seconds, Predicate };
  Kind kind = Kind::None;
  std::uint64_t afterFrame = 0;  // resume only on a frame later than this one
  TimeDomain domain = TimeDomain::Game;
  double due = 0;
  std::function<bool()> predicate;
};

class Routine {
 public:
  struct promise_type {
    promise_type() = default;
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }
    WakeCondition wake;
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      if (handle_) handle_.destroy();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() {
    if (handle_) handle_.destroy();
  }
  Handle Release() { return std::exchange(handle_, {}); }

 private:
  Handle handle_;
};

// Awaiters. Each reads the current frame from the running engine.
struct WaitAwaiter {
  WakeCondition condition;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) noexcept { h.promise().wake = std::move(condition); }
  void await_resume() const noexcept {}
};

WaitAwaiter NextFrame();
WaitAwaiter WaitSeconds(double seconds, TimeDomain domain = TimeDomain::Game);
WaitAwaiter WaitUntil(std::function<bool()> predicate);
WaitAwaiter Wait(std::shared_ptr<AsyncOperation> op);

class RoutineHandle {
 public:
  RoutineHandle() = default;
  RoutineHandle(std::uint32_t index, std::uint32_t generation) : index_(index), generation_(generation) {}
  bool IsRunning() const;
  void Stop() const;  // idempotent; harmless after completion or on a null handle
  std::uint32_t Index() const { return index_; }
  std::uint32_t Generation() const { return generation_; }

 private:
  std::uint32_t index_ = 0;
  std::uint32_t generation_ = 0;
};

}  // namespace engine
