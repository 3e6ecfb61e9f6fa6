/*
 * Owns every tween node of one engine and advances the top-level ones each time Step runs. A
 * handle is a manager serial, a slot and a generation; Resolve accepts it only while the slot
 * still carries that generation. Add and NewSequence both take their node from NewNode, which
 * queues the slot in order_. Step walks that queue, then Compact drops the entries that are done
 * and returns their slots for reuse. The static entry points reach the manager through the current
 * engine's context.
 */
#include "engine/tween/Tweens.h"

#include "TweenNode.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/RunContext.h"

namespace engine {

namespace {
// Every manager gets its own serial, so a handle kept from an earlier engine never resolves in a
// later one, even when that one's manager sits at the same address.
std::uint32_t g_nextSerial = 1;

using detail::TweenNode;
}  // namespace

Tweens::Tweens() : serial_(g_nextSerial++) {
  nodes_.emplace_back();  // slot 0 is the null handle
  generations_.push_back(0);
}

Tweens::~Tweens() = default;

Tweens* Tweens::Find() { return Engine::HasCurrent() ? &Engine::Current().Context().tweens : nullptr; }

Tweens& Tweens::Current() { return Engine::CurrentContext("Tweens::Current").tweens; }

void Tweens::SetDefaultEase(Ease ease) { Engine::CurrentContext("Tweens::SetDefaultEase").tweens.defaultEase_ = ease; }
Ease Tweens::DefaultEase() { return Engine::CurrentContext("Tweens::DefaultEase").tweens.defaultEase_; }

// Reuses a freed slot before growing the table. nodes_ and generations_ grow together, so one slot
// number indexes both.
TweenNode& Tweens::NewNode() {
  std::uint32_t slot;
  if (!freeSlots_.empty()) {
    slot = freeSlots_.back();
    freeSlots_.pop_back();
  } else {
    slot = static_cast<std::uint32_t>(nodes_.size());
    nodes_.emplace_back();
    generations_.push_back(0);
  }
  auto node = std::make_unique<TweenNode>();
  node->slot = slot;
  // The generation rises here and again in Compact. A slot's first tween gets 1, its release makes
  // the count 2, and the next tween there gets 3, so a handle holding 1 no longer resolves.
  node->generation = ++generations_[slot];
  node->ease.ease = defaultEase_;
  TweenNode& ref = *node;
  nodes_[slot] = std::move(node);
  order_.push_back(slot);
  return ref;
}

Tween Tweens::Add(std::unique_ptr<TweenTarget> target, float duration) {
  TweenNode& n = NewNode();
  n.target = std::move(target);
  n.duration = duration;
  return Tween(serial_, n.slot, n.generation);
}

TweenNode* Tweens::Resolve(std::uint32_t slot, std::uint32_t generation) const {
  if (slot == 0 || slot >= nodes_.size() || !nodes_[slot] || generations_[slot] != generation) return nullptr;
  return nodes_[slot].get();
}

Sequence Tweens::NewSequence() {
  Tweens& m = Engine::CurrentContext("Tweens::NewSequence").tweens;
  TweenNode& n = m.NewNode();
  n.isSequence = true;
  return Sequence(m.serial_, n.slot, n.generation);
}

Tween Tweens::Float(Object* guard, float from, float to, float duration, std::function<void(float)> onValue) {
  return Engine::CurrentContext("Tweens::Float").tweens.Add(MakeTarget<float>(guard, nullptr, std::move(onValue), to, from), duration);
}

void Tweens::Step(const FrameTime& frame) {
  const std::size_t count = order_.size();  // tweens made during this phase wait for the next frame
  for (std::size_t i = 0; i < count; ++i) {
    // The loop goes by index, and n points to the node itself, because a tween made meanwhile may
    // reallocate order_ and nodes_.
    TweenNode* n = nodes_[order_[i]].get();
    if (!n || n->parent || n->killed || n->finished) continue;
    // A link that was set but no longer resolves kills the tween before it can write another
    // value.
    if (n->link.IsSet() && !n->link) {
      n->killed = true;
      continue;
    }
    // The first step starts the tween at elapsed 0, so the current frame's delta is not counted.
    if (!n->updatedOnce) {
      n->updatedOnce = true;
      if (!detail::Begin(*n)) continue;
      n->elapsed = 0;
    } else {
      n->elapsed += frame.Delta(n->domain) * n->timeScale;
    }
    double span = n->Span();
    // A negative loop count never ends. The epsilon lets a sum that rounding left just short of
    // the span count as complete, and the next line snaps it to the exact end.
    bool ends = n->loops >= 0 && n->elapsed + detail::kTweenEpsilon >= span;
    if (ends) n->elapsed = span;
    detail::GoTo(*n, n->elapsed);
    if (n->Dead() || !ends) continue;
    n->finished = true;
    if (n->onComplete) n->onComplete();
  }
  Compact();
}

void Tweens::Compact() {
  std::vector<TweenNode*> doomed;
  std::erase_if(order_, [&](std::uint32_t slot) {
    TweenNode* n = nodes_[slot].get();
    if (!n) return true;
    // Only the queue entry goes; the node stays in nodes_ until its sequence is released below.
    if (n->parent) return true;  // stepped by its sequence
    if (n->killed || n->finished) {
      doomed.push_back(n);
      return true;
    }
    return false;
  });
  // A finished sequence takes its items with it; their handles go stale together.
  while (!doomed.empty()) {
    TweenNode* n = doomed.back();
    doomed.pop_back();
    for (auto& it : n->items)
      if (it.node) doomed.push_back(it.node);
    std::uint32_t slot = n->slot;
    generations_[slot]++;
    freeSlots_.push_back(slot);
    nodes_[slot].reset();
  }
}

std::size_t Tweens::ActiveCount() const {
  std::size_t c = 0;
  for (std::uint32_t slot : order_) {
    const TweenNode* n = nodes_[slot].get();
    if (n && !n->parent && !n->killed && !n->finished && !(n->link.IsSet() && !n->link)) ++c;
  }
  return c;
}

}  // namespace engine
