/*
 * Implements the handles that configure and control tweens and build sequences. A handle stores no
 * pointer: Node looks the record up again for each call, and a handle that no longer resolves does
 * nothing or reads as zero. Sequence calls put fresh tweens and callbacks on a timeline and
 * stretch its duration to fit. Loops and sequence contents have to be set before the first update,
 * and a placed tween is killed or completed only with its sequence.
 */
#include "engine/tween/Tween.h"

#include <cmath>

#include "TweenNode.h"
#include "engine/Log.h"
#include "engine/tween/Tweens.h"

namespace engine {

using detail::TweenNode;

// Slot 0 marks an empty handle. The serial turns away handles from another manager, whose slot
// numbers mean nothing in this one.
TweenNode* Tween::Node() const {
  if (slot_ == 0) return nullptr;
  Tweens* m = Tweens::Find();
  if (!m || m->Serial() != serial_) return nullptr;
  return m->Resolve(slot_, generation_);
}

bool Tween::IsActive() const {
  TweenNode* n = Node();
  if (!n) return false;
  TweenNode& root = n->Root();
  if (root.killed || root.finished) return false;
  // The link was set but its object is gone, so the root is marked killed here without waiting for
  // its next step.
  if (root.link.IsSet() && !root.link) {
    root.killed = true;
    return false;
  }
  return true;
}

void Tween::Kill() {
  TweenNode* n = Node();
  if (!n) return;
  if (n->parent) {
    Log::Warning("Tween: a tween inside a sequence is killed with its sequence");
    return;
  }
  // Only a flag is set: nothing is freed here and OnComplete does not fire.
  n->killed = true;
}

void Tween::Complete() {
  TweenNode* n = Node();
  if (!n || !IsActive() || n->completing) return;
  if (n->parent) {
    Log::Warning("Tween: a tween inside a sequence completes with its sequence");
    return;
  }
  n->completing = true;
  // A tween that has not run yet has no captured start, so Begin must come before GoTo.
  if (!n->updatedOnce) {
    n->updatedOnce = true;
    if (!detail::Begin(*n)) return;
    n->elapsed = 0;
  }
  if (n->loops < 0) {
    // Endless: the current play ends, and it stops there without completing.
    double plays = std::floor(n->elapsed / n->duration) + 1;
    n->loops = plays > 2e9 ? 2000000000 : static_cast<int>(plays);
    n->elapsed = n->Span();
    detail::GoTo(*n, n->elapsed);
    n->killed = true;
    return;
  }
  n->elapsed = n->Span();
  detail::GoTo(*n, n->elapsed);
  // GoTo runs OnUpdate, which may have killed the tween; it must not complete after that.
  if (n->Dead()) return;
  // Set before the callback, so code inside it already sees the tween as inactive.
  n->finished = true;
  if (n->onComplete) n->onComplete();
}

Tween& Tween::SetEase(Ease ease) {
  if (TweenNode* n = Node()) {
    n->ease.ease = ease;
    // An earlier curve would otherwise stay in place beside the named ease.
    n->ease.curve.reset();
  }
  return *this;
}

Tween& Tween::SetEase(const AnimationCurve& curve) {
  // The curve is copied, so the caller's own may change or go away afterwards.
  if (TweenNode* n = Node()) n->ease.curve = std::make_shared<const AnimationCurve>(curve);
  return *this;
}

Tween& Tween::SetLoops(int count, LoopType type) {
  if (TweenNode* n = Node()) {
    if (n->parent || n->updatedOnce) {
      Log::Warning("Tween: loops are set before the tween runs or joins a sequence");
      return *this;
    }
    // Any negative count means endless, and 0 counts as one play.
    n->loops = count < 0 ? -1 : (count == 0 ? 1 : count);
    n->loopType = type;
    if (n->isSequence && type != LoopType::Restart) {
      Log::Warning("Tween: a sequence loops by restarting");
      n->loopType = LoopType::Restart;
    }
  }
  return *this;
}

Tween& Tween::SetDomain(TimeDomain domain) {
  if (TweenNode* n = Node()) n->domain = domain;
  return *this;
}

Tween& Tween::SetTimeScale(float scale) {
  // Negative and NaN scales become 0.
  if (TweenNode* n = Node()) n->timeScale = scale > 0 ? scale : 0.0f;
  return *this;
}

float Tween::TimeScale() const {
  TweenNode* n = Node();
  return n ? n->timeScale : 0.0f;
}

// The duration is then read as a speed: Begin turns a distance of 10 at 5 into 2 seconds.
Tween& Tween::SetSpeedBased(bool speedBased) {
  if (TweenNode* n = Node()) {
    if (n->isSequence || n->parent) {
      Log::Warning("Tween: only a tween on its own can be speed-based");
      return *this;
    }
    n->speedBased = speedBased;
  }
  return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
  if (TweenNode* n = Node()) n->onUpdate = std::move(callback);
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
  if (TweenNode* n = Node()) n->onComplete = std::move(callback);
  return *this;
}

Tween& Tween::LinkTo(GameObject* obj) {
  if (TweenNode* n = Node()) n->link = Ref<GameObject>(obj);
  return *this;
}

float Tween::Duration() const {
  TweenNode* n = Node();
  return n ? static_cast<float>(n->duration) : 0.0f;
}

double Tween::Elapsed() const {
  TweenNode* n = Node();
  return n ? n->elapsed : 0.0;
}

// ---- sequences ----

bool Sequence::Place(double at, Tween tween, const char* what) {
  TweenNode* s = Node();
  if (!s) return false;
  TweenNode* c = tween.Node();
  if (!s->isSequence || s->parent || s->updatedOnce) {
    Log::Warning(std::string("Sequence: ") + what + " only on a sequence that has not run or been placed");
    return false;
  }
  if (!c || c == s || c->parent || c->updatedOnce || c->killed || c->finished) {
    Log::Warning(std::string("Sequence: ") + what + " needs a fresh tween of its own");
    return false;
  }
  // An endless tween has an infinite Span, which would leave the sequence without an end.
  if (c->loops < 0) {
    Log::Warning("Sequence: an endless tween inside a sequence plays once");
    c->loops = 1;
  }
  if (c->speedBased) {
    Log::Warning("Sequence: a speed-based tween inside a sequence takes its speed as a duration");
    // Begin would otherwise replace the duration after the sequence had already measured it.
    c->speedBased = false;
  }
  c->parent = s;
  at = std::max(0.0, at);
  s->items.push_back({at, c, nullptr, false});
  s->lastPlacedStart = at;
  // A 2-second tween with 3 loops placed at 1 ends at 7; the timeline grows to that but never
  // shrinks.
  s->duration = std::max(s->duration, at + c->Span());
  return true;
}

Sequence& Sequence::Append(Tween tween) {
  if (TweenNode* s = Node()) Place(s->duration, tween, "Append");
  return *this;
}

Sequence& Sequence::Join(Tween tween) {
  // Starts together with the tween placed last, whichever call placed it. Callbacks and intervals
  // do not move that point.
  if (TweenNode* s = Node()) Place(s->lastPlacedStart, tween, "Join");
  return *this;
}

Sequence& Sequence::Insert(float atSeconds, Tween tween) {
  Place(atSeconds, tween, "Insert");
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  TweenNode* s = Node();
  // No item is added; the next Append simply starts later, or the sequence ends with a pause.
  if (s && !s->updatedOnce && seconds > 0) s->duration += seconds;
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
  if (TweenNode* s = Node()) InsertCallback(s->duration, std::move(callback));
  return *this;
}

Sequence& Sequence::InsertCallback(float atSeconds, std::function<void()> callback) {
  TweenNode* s = Node();
  if (!s || s->updatedOnce) return *this;
  double at = std::max(0.0, static_cast<double>(atSeconds));
  s->items.push_back({at, nullptr, std::move(callback), false});
  // A callback beyond the current end stretches the timeline so that it is reached.
  s->duration = std::max(s->duration, at);
  return *this;
}

}  // namespace engine
