/*
 * Turns queued pointer events into handler calls on UI objects. Install makes ProcessQueue the
 * engine's input handler, and it replays the queue in order, keeping one state per pointer id
 * until that pointer goes up. A press hit-tests the canvases and fixes two objects by searching
 * upward from the hit: the press owner and the drag target. Later moves and the release go to
 * those two, not to whatever then lies under the pointer. Once the pointer has travelled
 * kDragThreshold from the press, the gesture is a drag and can no longer end in a click.
 */
#include "engine/ui/PointerInput.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/RunContext.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Screen.h"

namespace engine::ui {

namespace {
// The cast goes sideways from the handler interface to Component, so a handler that is not a
// Component does not count as live.
template <class H>
bool HasLive(const GameObject& o) {
  for (H* h : o.GetComponents<H>())
    if (auto* c = dynamic_cast<Component*>(h); c && c->IsActiveAndEnabled()) return true;
  return false;
}

// Calls `f` on every live handler of type H on `o`; the list is taken first, so a handler that
// adds or removes components changes nothing of this delivery, and one disabled by an earlier
// handler is skipped.
template <class H, class F>
void Send(GameObject* o, F&& f) {
  if (!o || !o->ActiveInHierarchy()) return;
  for (H* h : o->GetComponents<H>())
    if (auto* c = dynamic_cast<Component*>(h); c && c->IsActiveAndEnabled()) f(*h);
}

// An object without a RectTransform has no area and cannot be hit.
bool Hits(const GameObject& o, Vec2 screen) {
  auto* rt = o.GetComponent<RectTransform>();
  return rt && RectangleContainsScreenPoint(*rt, screen);
}

// Depth-first in draw order; the last object hit is the topmost.
void Walk(GameObject& o, Vec2 screen, GameObject*& top) {
  // ActiveSelf is enough here: the walk comes down from the root and has already stopped at an
  // inactive ancestor.
  if (o.IsDestroyed() || !o.ActiveSelf()) return;
  for (CanvasGroup* g : o.GetComponents<CanvasGroup>())
    if (g->IsEnabled() && !g->blocksRaycasts) return;  // nothing at or below it takes input
  auto* mask = o.GetComponent<RectMask>();
  // Outside an enabled mask the whole subtree is cut off, even children whose own rectangles reach
  // beyond it.
  if (mask && mask->IsEnabled() && !Hits(o, screen)) return;
  // An enabled CanvasGroup makes its object a target without any graphic; groups that let input
  // through have already ended the walk above.
  bool hit = false;
  for (CanvasGroup* g : o.GetComponents<CanvasGroup>())
    if (g->IsEnabled()) hit = true;
  for (Graphic* g : o.GetComponents<Graphic>())
    if (g->IsEnabled() && g->raycastTarget) hit = true;
  // Children are walked whether or not this object was hit, since they may lie outside its
  // rectangle. A hit among them overwrites top.
  if (hit && Hits(o, screen)) top = &o;
  for (std::size_t i = 0; i < o.ChildCount(); ++i) Walk(o.Child(i), screen, top);
}

// Nearest object, from the hit upward, with a live drag handler of some kind. It may differ from
// the press owner: for a button inside a scroll view the button owns the press while the scroll
// view takes the drag.
GameObject* DragTargetFor(GameObject* hit) {
  for (GameObject* o = hit; o; o = o->Parent())
    if (HasLive<IBeginDragHandler>(*o) || HasLive<IDragHandler>(*o) || HasLive<IEndDragHandler>(*o)) return o;
  return nullptr;
}

bool Live(const Ref<GameObject>& r) {
  GameObject* o = r.Get();
  return o && o->ActiveInHierarchy();
}
}  // namespace

PointerInput::~PointerInput() { Uninstall(); }

void PointerInput::Install(Engine& engine) {
  // Detaches from a previous engine first, so that its handler, which captures this, does not stay
  // behind.
  Uninstall();
  engine_ = &engine;
  engine.Context().pointerInput = this;
  engine.SetInputHandler([this] { ProcessQueue(); });
}

void PointerInput::Uninstall() {
  // Only a live engine is touched: one this input outlived is gone with its handler.
  if (engine_ && Engine::HasCurrent() && &Engine::Current() == engine_) {
    engine_->SetInputHandler({});
    if (engine_->Context().pointerInput == this) engine_->Context().pointerInput = nullptr;
  }
  engine_ = nullptr;
}

PointerInput* PointerInput::Current() { return Engine::CurrentContext("PointerInput::Current").pointerInput; }

bool PointerInput::IsPressed(int pointerId) const {
  auto it = pointers_.find(pointerId);
  return it != pointers_.end() && it->second.pressed;
}

GameObject* PointerInput::Raycast(Vec2 screen) {
  if (!Engine::HasCurrent()) return nullptr;
  if (!Screen::CanvasArea().area.Contains(screen)) return nullptr;  // the bars take no input
  // The list is read from its end, so a later root canvas covers an earlier one, and the first
  // canvas with a hit ends the search.
  std::vector<Canvas*> canvases = Canvas::RootCanvases(Engine::Current());
  for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
    GameObject* top = nullptr;
    Walk((*it)->Owner(), screen, top);
    if (top) return top;
  }
  return nullptr;
}

GameObject* PointerInput::PressOwnerFor(GameObject* hit) {
  for (GameObject* o = hit; o; o = o->Parent())
    if (HasLive<IPointerDownHandler>(*o) || HasLive<IPointerUpHandler>(*o) || HasLive<IPointerClickHandler>(*o)) return o;
  return nullptr;
}

void PointerInput::ProcessQueue() {
  std::vector<PointerEvent> events;
  // The swap empties queue_ before delivery: an event queued by a handler waits for the next call
  // and cannot disturb this loop.
  events.swap(queue_);
  for (const PointerEvent& e : events) Process(e);
}

void PointerInput::Process(const PointerEvent& e) {
  PointerState& s = pointers_[e.pointerId];
  switch (e.type) {
    case PointerEventType::Down: HandleDown(e, s); break;
    case PointerEventType::Move: HandleMove(e, s); break;
    case PointerEventType::Up:
      HandleUp(e, s);
      // Erased only after HandleUp returns, because s refers to this map entry.
      pointers_.erase(e.pointerId);
      break;
  }
}

void PointerInput::HandleDown(const PointerEvent& e, PointerState& s) {
  GameObject* hit = Raycast(e.position);
  GameObject* owner = PressOwnerFor(hit);
  // A second down without an up between starts afresh. The state is filled in before the handlers
  // run, so IsPressed already answers true inside OnPointerDown.
  s = PointerState{};
  s.pressed = true;
  s.owner = owner;
  s.dragTarget = DragTargetFor(hit);
  s.pressPosition = s.lastPosition = e.position;
  PointerEventData data{e.pointerId, e.position, e.position, {}, false, owner};
  Send<IPointerDownHandler>(owner, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
}

void PointerInput::HandleMove(const PointerEvent& e, PointerState& s) {
  if (!s.pressed) return;
  // The delta is taken before lastPosition is overwritten on the next line; swapped, it would come
  // out as zero.
  PointerEventData data{e.pointerId, e.position, s.pressPosition, e.position - s.lastPosition, s.dragging, s.owner.Get()};
  s.lastPosition = e.position;
  if (!s.dragging && Live(s.dragTarget)) {
    Vec2 d = e.position - s.pressPosition;
    // Distance is measured straight from the press point, so small steps add up: an offset of (3,
    // 4) counts as 5. The event that crosses the threshold sends both begin and drag, and its
    // delta covers only the step since the previous event.
    if (std::sqrt(d.x * d.x + d.y * d.y) >= kDragThreshold) {
      s.dragging = data.dragging = true;
      Send<IBeginDragHandler>(s.dragTarget.Get(), [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
    }
  }
  if (s.dragging) Send<IDragHandler>(s.dragTarget.Get(), [&](IDragHandler& h) { h.OnDrag(data); });
}

// The order is a last move if the position changed, then up, then either click or end drag, chosen
// by s.dragging. A click also needs the owner to be still live and to be the press owner found at
// the release point.
void PointerInput::HandleUp(const PointerEvent& e, PointerState& s) {
  if (!s.pressed) return;
  // A release at a new position first counts as a move, so the drag gets its last step and a jump
  // past the threshold becomes a drag instead of a click.
  if (!(e.position == s.lastPosition)) HandleMove({PointerEventType::Move, e.position, e.pointerId}, s);
  PointerEventData data{e.pointerId, e.position, s.pressPosition, {}, s.dragging, s.owner.Get()};
  // Read again through the Ref, since the drag handlers just called may have destroyed or
  // deactivated the owner.
  GameObject* owner = Live(s.owner) ? s.owner.Get() : nullptr;
  Send<IPointerUpHandler>(owner, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
  // The release hit-tests the hierarchy as the up handlers left it.
  if (owner && !s.dragging && Live(s.owner) && PressOwnerAt(e.position) == owner)
    Send<IPointerClickHandler>(owner, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
  if (s.dragging && Live(s.dragTarget))
    Send<IEndDragHandler>(s.dragTarget.Get(), [&](IEndDragHandler& h) { h.OnEndDrag(data); });
}

}  // namespace engine::ui
