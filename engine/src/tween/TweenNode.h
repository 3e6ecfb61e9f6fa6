#pragma once
// The manager's record of one tween or sequence, and how it moves along its timeline.
#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenTarget.h"

namespace engine::detail {

constexpr double kTweenEpsilon = kTimeEpsilon;

struct TweenNode;

struct SeqItem {
  double start = 0;
  TweenNode* node = nullptr;        // null: a callback
  std::function<void()> callback;
  bool done = false;                // reached its end (callback: fired) in the current play
};

struct TweenNode {
  std::uint32_t slot = 0, generation = 0;
  TweenNode* parent = nullptr;
  bool isSequence = false;

  double duration = 0;  // one play; a sequence's timeline length
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  EaseFunction ease;
  TimeDomain domain = TimeDomain::Game;
  float timeScale = 1;
  bool speedBased = false;
  std::function<void()> onUpdate, onComplete;
  Ref<GameObject> link;

  bool begun = false;        // start captured
  bool updatedOnce = false;  // a top-level tween had its first update
  bool finished = false, killed = false;
  bool completing = false;   // inside Complete(): its own callbacks cannot complete it again
  double elapsed = 0;        // top level: time over all plays

  std::unique_ptr<TweenTarget> target;

  std::vector<SeqItem> items;
  double lastPlacedStart = 0;
  double local = -1;  // the timeline position last evaluated in the current play
  int loopIndex = 0;

  TweenNode& Root() {
    TweenNode* n = this;
    while (n->parent) n = n->parent;
    return *n;
  }
  // Also true once the object the root is linked to is gone, even in the middle of a step.
  bool Dead() {
    TweenNode& r = Root();
    if (!r.killed && !r.finished && r.link.IsSet() && !r.link) r.killed = true;
    return r.killed || r.finished;
  }
  double Span() const {
    if (duration <= 0) return 0;
    if (loops < 0) return std::numeric_limits<double>::infinity();
    return duration * loops;
  }
};

// Captures the start once; false when the tween died doing so (linked object or target gone).
bool Begin(TweenNode& node);
// Puts the node at time t of its own timeline (0..Span) and fires its OnUpdate.
void GoTo(TweenNode& node, double t);
// Re-arms a sequence's items for another play; starts are not captured again.
void Rearm(TweenNode& node);

}  // namespace engine::detail
