#include "TweenNode.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"

namespace engine::detail {

namespace {

void KillRoot(TweenNode& n) { n.Root().killed = true; }

// Which play the time falls in and how far into it; the end of the last play is its end.
void Locate(const TweenNode& n, double t, double length, int& play, double& into) {
  if (n.loops >= 0 && t + kTweenEpsilon >= length * n.loops) {
    play = n.loops - 1;
    into = length;
    return;
  }
  double k = std::floor(t / length);
  play = k > 2e9 ? 2000000000 : static_cast<int>(k);
  into = std::max(0.0, t - k * length);
}

float Progress(const TweenNode& n, float f, int play) {
  auto eased = [&](float x) {
    if (!n.ease.curve) {
      if (x <= 0) return 0.0f;
      if (x >= 1) return 1.0f;
    }
    return n.ease.Evaluate(x);
  };
  switch (n.loopType) {
    case LoopType::Yoyo: return (play % 2 == 1) ? eased(1 - f) : eased(f);
    case LoopType::Incremental: return static_cast<float>(play) + eased(f);
    case LoopType::Restart: break;
  }
  return eased(f);
}

void EvaluateAt(TweenNode& s, double b) {
  for (std::size_t i = 0; i < s.items.size(); ++i) {
    SeqItem& it = s.items[i];
    if (it.done || b + kTweenEpsilon < it.start) continue;
    if (!it.node) {
      it.done = true;
      if (it.callback) it.callback();
      if (s.Dead()) return;
      continue;
    }
    TweenNode& c = *it.node;
    if (!Begin(c)) return;
    double span = c.Span();
    double lt = std::max(0.0, b - it.start);
    bool ends = lt + kTweenEpsilon >= span;
    if (ends) lt = span;
    GoTo(c, lt);
    if (s.Dead()) return;
    if (ends) {
      it.done = true;
      if (c.onComplete) c.onComplete();
      if (s.Dead()) return;
    }
  }
}

// The times in (from, to) of the timeline at `offset` where an item starts or ends or a callback
// is due, nested sequences' own items included, so a callback deep inside one keeps its turn.
void CollectStops(const TweenNode& s, double offset, double from, double to, std::vector<double>& stops) {
  auto consider = [&](double t) {
    if (t > from && t < to) stops.push_back(t);
  };
  for (const SeqItem& it : s.items) {
    double at = offset + it.start;
    consider(at);
    if (!it.node) continue;
    const TweenNode& c = *it.node;
    consider(at + c.Span());
    if (!c.isSequence || !(c.duration > 0)) continue;
    // From the play that holds `from`: the plays before it lie wholly behind the sweep.
    double first = from > at ? std::floor((from - at) / c.duration) : 0.0;
    for (int k = first > 2e9 ? 2000000000 : static_cast<int>(first); k < c.loops && at + k * c.duration < to; ++k)
      CollectStops(c, at + k * c.duration, from, to, stops);
  }
}

// Moves a sequence forward within its current play, stopping at every item start, item end
// and callback on the way so skipped items leave their end states and callbacks fire in order.
void Sweep(TweenNode& s, double to) {
  if (to <= s.local) return;
  std::vector<double> stops;
  CollectStops(s, 0, s.local, to, stops);
  std::sort(stops.begin(), stops.end());
  stops.erase(std::unique(stops.begin(), stops.end()), stops.end());
  stops.push_back(to);
  for (double b : stops) {
    EvaluateAt(s, b);
    if (s.Dead()) return;
    s.local = b;
  }
}

void GoToSequence(TweenNode& s, double t) {
  double length = s.duration;
  if (length <= 0) {
    Sweep(s, 0);
    return;
  }
  int play;
  double into;
  Locate(s, t, length, play, into);
  while (s.loopIndex < play) {
    Sweep(s, length);
    if (s.Dead()) return;
    int next = s.loopIndex + 1;
    Rearm(s);
    s.loopIndex = next;
  }
  Sweep(s, into);
}

}  // namespace

bool Begin(TweenNode& n) {
  if (n.Dead()) return false;
  if (n.begun) return true;
  n.begun = true;
  if (n.link.IsSet() && !n.link) {
    KillRoot(n);
    return false;
  }
  if (n.target) {
    if (!n.target->Alive()) {
      KillRoot(n);
      return false;
    }
    n.target->Capture();
    if (n.speedBased) {
      double speed = n.duration;
      if (!(speed > 0)) {
        Log::Warning("Tween: a speed-based tween needs a speed above 0; it completes at once");
        n.duration = 0;
      } else {
        n.duration = n.target->Distance() / speed;
      }
    }
  }
  if (!(n.duration > 0) || !std::isfinite(n.duration)) {
    if (n.loops < 0) Log::Warning("Tween: endless loops of zero duration are refused; it plays once");
    n.duration = 0;
    n.loops = 1;
  }
  return true;
}

void GoTo(TweenNode& n, double t) {
  if (n.Dead()) return;
  if (n.isSequence) {
    GoToSequence(n, t);
  } else if (n.target) {
    if (!n.target->Alive()) {
      KillRoot(n);
      return;
    }
    float progress = 1;
    if (n.duration > 0) {
      int play;
      double into;
      Locate(n, t, n.duration, play, into);
      float f = static_cast<float>(into / n.duration);
      progress = Progress(n, f > 1 ? 1.0f : f, play);
    }
    n.target->Apply(progress);
  }
  if (n.Dead()) return;
  if (n.onUpdate) n.onUpdate();
}

void Rearm(TweenNode& s) {
  s.local = -1;
  s.loopIndex = 0;
  for (SeqItem& it : s.items) {
    it.done = false;
    if (it.node && it.node->isSequence) Rearm(*it.node);
  }
}

}  // namespace engine::detail
