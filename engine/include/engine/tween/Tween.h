#pragma once
// Handles to tweens and sequences. A handle is generation-checked: once its tween is killed,
// completed or its engine is gone, every call on it is a harmless no-op.
#include <cstdint>
#include <functional>

#include "engine/AnimationCurve.h"
#include "engine/Time.h"
#include "engine/tween/Ease.h"

namespace engine {

class GameObject;
class Tweens;
namespace detail {
struct TweenNode;
}

enum class LoopType { Restart, Yoyo, Incremental };

class Tween {
 public:
  Tween() = default;

  // Created and neither killed nor finished.
  bool IsActive() const;
  // Stops where it stands: no end state, no OnComplete.
  void Kill();
  // Applies the end state, fires the callbacks it crosses in time order, then OnComplete.
  void Complete();

  Tween& SetEase(Ease ease);
  Tween& SetEase(const AnimationCurve& curve);
  // count = plays in all; -1 endless.
  Tween& SetLoops(int count, LoopType type = LoopType::Restart);
  Tween& SetDomain(TimeDomain domain);
  // Multiplies the domain's delta; may change while the tween runs.
  Tween& SetTimeScale(float scale);
  float TimeScale() const;
  // The duration given is a speed in units per second; the duration follows from the distance.
  Tween& SetSpeedBased(bool speedBased = true);
  Tween& OnUpdate(std::function<void()> callback);
  Tween& OnComplete(std::function<void()> callback);
  // Killed silently when `obj` is destroyed (deactivation does not stop it).
  Tween& LinkTo(GameObject* obj);

  float Duration() const;  // one play
  double Elapsed() const;  // over all plays so far
  bool IsSet() const { return slot_ != 0; }

 protected:
  friend class Tweens;
  friend class Sequence;
  Tween(std::uint32_t serial, std::uint32_t slot, std::uint32_t generation)
      : serial_(serial), slot_(slot), generation_(generation) {}
  detail::TweenNode* Node() const;

  std::uint32_t serial_ = 0;
  std::uint32_t slot_ = 0;
  std::uint32_t generation_ = 0;
};

// A timeline of tweens, intervals and callbacks. Items are placed before it first runs.
class Sequence : public Tween {
 public:
  Sequence() = default;

  // At the current end of the timeline.
  Sequence& Append(Tween tween);
  // At the start of the item placed last by Append, Join or Insert.
  Sequence& Join(Tween tween);
  Sequence& Insert(float atSeconds, Tween tween);
  Sequence& AppendInterval(float seconds);
  Sequence& AppendCallback(std::function<void()> callback);
  Sequence& InsertCallback(float atSeconds, std::function<void()> callback);

 private:
  friend class Tweens;
  Sequence(std::uint32_t serial, std::uint32_t slot, std::uint32_t generation) : Tween(serial, slot, generation) {}
  bool Place(double at, Tween tween, const char* what);
};

}  // namespace engine
