/*
 * Runs the frame and the life cycle of objects and components: it owns the root objects, begins
 * the clock's frame and goes through the phases in a fixed order. Wake calls Awake and makes
 * enabled components live, which queues their Start; updates reach only components that are live
 * and started. Going live gives a component a fresh sequence number, and a list entry whose number
 * no longer matches is stale and skipped. Destroying marks objects and runs their hooks at once,
 * while Sweep and FreeGraveyard release the memory later.
 */
#include "engine/Engine.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "engine/Log.h"
#include "engine/RunContext.h"

namespace engine {

namespace {
Engine* g_current = nullptr;
}  // namespace

Engine::Engine() : Engine(Options{}) {}

Engine::Engine(Options options)
    : context_(std::make_unique<RunContext>()),
      options_(std::move(options)),
      clock_([this]() -> std::shared_ptr<TimeSource> {
        if (options_.timeSource) return options_.timeSource;
        // Without a given time source the engine makes a manual one and keeps a pointer to it, so
        // that Step can advance it.
        auto m = std::make_shared<ManualTimeSource>();
        manual_ = m.get();
        return m;
      }(), options_.nominalStep) {
  // Engines nest: the newest is current and its destructor puts the former one back, so they must
  // be destroyed in the reverse order of their creation.
  previous_ = g_current;
  g_current = this;
  // Without a device the mixer runs silently on this engine's real time.
  context_->mixer.FollowClock([this] { return clock_.Frame().realNow; });
}

Engine::~Engine() {
  // Objects go first, while this engine is still the current one, since their hooks and
  // destructors may reach it through Engine::Current.
  DestroyAllRoots();
  FreeGraveyard();
  routines_.Clear();
  calls_.Clear();
  tasks_.Clear();
  // The mixer's clock callback captures this engine, so it is taken away before the engine's
  // members go.
  context_->mixer.FollowClock({});
  g_current = previous_;
}

Engine& Engine::Current(const char* call) {
  if (!g_current) {
    std::fprintf(stderr, "%s: no engine is running (make an engine::Engine first)\n", call);
    std::fflush(stderr);
    std::abort();
  }
  return *g_current;
}
bool Engine::HasCurrent() { return g_current != nullptr; }

void Engine::Step(double dt) {
  // The source must move before the clock begins its frame. One given in the options is not
  // advanced here.
  if (manual_) manual_->Advance(dt);
  Observe(Phase::BeginFrame);
  clock_.BeginFrame(dt);
  RunPhases();
}

void Engine::RunFrame() {
  Observe(Phase::BeginFrame);
  clock_.BeginFrame();
  RunPhases();
}

void Engine::RunPhases() {
  // What was posted before this frame began is due in its input phase; a post from this frame's
  // Start or later waits for the next frame.
  postedDue_.swap(posted_);
  RunStarts();
  RunInput();
  Observe(Phase::Update);
  RunUpdates(false);
  Observe(Phase::Routines);
  routines_.ResumeDue(Frame());
  Observe(Phase::DelayedCalls);
  calls_.RunDue(Frame());
  Observe(Phase::RealTimeTasks);
  tasks_.StepDue(Frame().realNow, Frame().frame);
  Observe(Phase::Tweens);
  context_->tweens.Step(Frame());
  Observe(Phase::LateUpdate);
  RunUpdates(true);
  Observe(Phase::EndOfFrame);
  // Objects destroyed during the phases are freed only from here on, so the component pointers in
  // the live and start lists hold throughout the phases above.
  Sweep();
  FreeGraveyard();
  scenes_.EndOfFrame(Frame().frame);
  Observe(Phase::Render);
  if (renderer_) renderer_();
}

// ---- life cycle ----

void Engine::AddRoot(std::unique_ptr<GameObject> obj) { roots_.push_back(std::move(obj)); }

std::unique_ptr<GameObject> Engine::DetachRoot(GameObject& obj) {
  auto it = std::find_if(roots_.begin(), roots_.end(), [&](auto& r) { return r.get() == &obj; });
  if (it == roots_.end()) return nullptr;
  std::unique_ptr<GameObject> out = std::move(*it);
  roots_.erase(it);
  return out;
}

// Wakes an active object's components in order, then its children. A hook may add components or
// children, so the loops go by index and read the size each time. It may also deactivate the
// object, so activity is asked again after each hook and the rest is left for the next activation.
void Engine::Wake(GameObject& obj) {
  if (WakeHeld() || obj.IsDestroyed() || !obj.ActiveInHierarchy()) return;
  for (std::size_t i = 0; i < obj.components_.size(); ++i) {
    Component& c = *obj.components_[i];
    if (c.IsDestroyed()) continue;
    // Awake runs once in a component's life, OnEnable each time it goes live.
    if (!c.awoken_) {
      c.awoken_ = true;
      c.Awake();
      if (!obj.ActiveInHierarchy()) return;
    }
    if (!c.IsDestroyed() && c.enabled_ && !c.live_) {
      MakeLive(c);
      if (!obj.ActiveInHierarchy()) return;
    }
  }
  for (std::size_t i = 0; i < obj.children_.size(); ++i) {
    GameObject& child = *obj.children_[i];
    Wake(child);
    if (!obj.ActiveInHierarchy()) return;
  }
}

void Engine::OnBecameActive(GameObject& obj) { Wake(obj); }

void Engine::OnBecameInactive(GameObject& obj) {
  for (std::size_t i = 0; i < obj.components_.size(); ++i) {
    Component& c = *obj.components_[i];
    if (c.live_) MakeNotLive(c);
    // Routines end for good when the object goes inactive; delayed calls stay scheduled, and only
    // destruction cancels them.
    routines_.StopAll(&c);
  }
  for (std::size_t i = 0; i < obj.children_.size(); ++i) {
    GameObject& child = *obj.children_[i];
    // A child that is itself switched off was inactive already, so nothing changes below it.
    if (child.activeSelf_ && !child.IsDestroyed()) OnBecameInactive(child);
  }
}

void Engine::MakeLive(Component& c) {
  c.live_ = true;
  // A component disabled and enabled again within a frame has two entries, say 7 and 8; only 8
  // matches, so it is not updated twice. The entries are added before OnEnable, because that hook
  // may disable the component at once, which zeroes its number and makes them stale.
  c.liveSeq_ = ++liveSeqCounter_;
  live_.push_back({&c, c.liveSeq_});
  if (!c.started_) pendingStart_.push_back({&c, c.liveSeq_});
  c.OnEnable();
}

void Engine::MakeNotLive(Component& c) {
  c.live_ = false;
  c.liveSeq_ = 0;
  c.OnDisable();
}

// Collects the subtree, parents before children, and marks every object before the first hook
// runs. A hook that destroys one of them again is therefore ignored by Destroy.
void Engine::DestroySubtree(GameObject& root) {
  std::vector<GameObject*> order;
  std::vector<GameObject*> stack{&root};
  while (!stack.empty()) {
    GameObject* o = stack.back();
    stack.pop_back();
    // An object destroyed earlier but not yet swept has had its hooks run by that earlier call.
    if (o->IsDestroyed() && o != &root) continue;
    order.push_back(o);
    // Pushed in reverse, so that the first child is the first to come off the stack.
    for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it) stack.push_back(it->get());
  }
  // Live status is taken before the marks, so OnDisable runs for what was live.
  for (GameObject* o : order) o->MarkDestroyed();
  sweepNeeded_ = true;
  for (GameObject* o : order) {
    for (std::size_t i = 0; i < o->components_.size(); ++i) {
      Component& c = *o->components_[i];
      if (c.IsDestroyed()) continue;
      if (c.live_) MakeNotLive(c);
      routines_.StopAll(&c);
      calls_.Cancel(&c, {}, true);
      // OnDestroy pairs with Awake: a component that never woke does not get it.
      if (c.awoken_ && !c.destroyRan_) {
        c.destroyRan_ = true;
        c.OnDestroy();
      }
      c.bag_.Clear();
      c.MarkDestroyed();
      o->found_.clear();  // the next hook must not find it
    }
  }
}

void Engine::Sweep() {
  if (!sweepNeeded_) return;
  sweepNeeded_ = false;
  for (auto it = roots_.begin(); it != roots_.end();) {
    if ((*it)->IsDestroyed()) {
      graveyard_.push_back(std::move(*it));
      it = roots_.erase(it);
    } else {
      SweepChildren(**it);
      ++it;
    }
  }
}

void Engine::SweepChildren(GameObject& obj) {
  auto& ch = obj.children_;
  for (auto it = ch.begin(); it != ch.end();) {
    // A destroyed object moves out with its whole subtree, so there is no need to descend into it.
    if ((*it)->IsDestroyed()) {
      graveyard_.push_back(std::move(*it));
      it = ch.erase(it);
    } else {
      SweepChildren(**it);
      ++it;
    }
  }
}

void Engine::FreeGraveyard() {
  // The test reads the component through its pointer, so stale entries must leave both lists
  // before the objects are freed.
  auto stale = [](const LiveEntry& e) { return e.component->liveSeq_ != e.seq; };
  std::erase_if(live_, stale);
  std::erase_if(pendingStart_, stale);
  routines_.Compact();
  calls_.Compact();
  // Destructors may create or destroy more objects; loop until nothing is left to free.
  while (!graveyard_.empty()) {
    std::vector<std::unique_ptr<GameObject>> dead;
    dead.swap(graveyard_);
    dead.clear();
  }
}

void Engine::DestroyNonPersistentRoots() {
  std::vector<GameObject*> doomed;
  for (auto& r : roots_)
    if (!r->persistent_ && !r->IsDestroyed()) doomed.push_back(r.get());
  for (GameObject* o : doomed) Destroy(o);
  Sweep();
}

// Persistent roots go last, so they still exist while the hooks of the others run.
void Engine::DestroyAllRoots() {
  DestroyNonPersistentRoots();
  std::vector<GameObject*> doomed;
  for (auto& r : roots_)
    if (!r->IsDestroyed()) doomed.push_back(r.get());
  for (GameObject* o : doomed) Destroy(o);
  Sweep();
}

// Every root with the first name is tried: for "A/B", a second root A is searched when the first
// has no B. Inactive objects are found too.
GameObject* Engine::Find(std::string_view path) const {
  std::size_t slash = path.find('/');
  std::string_view head = path.substr(0, slash);
  std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  for (auto& r : roots_) {
    if (r->IsDestroyed() || r->Name() != head) continue;
    if (rest.empty()) return r.get();
    if (GameObject* f = r->Find(rest)) return f;
  }
  return nullptr;
}

// ---- phases ----

void Engine::RunStarts() {
  Observe(Phase::Start);
  std::vector<LiveEntry> pending;
  // Taken as a whole, so a component made live by another's Start waits for the next frame. One
  // disabled meanwhile fails the number test and is queued again when it is next enabled.
  pending.swap(pendingStart_);
  for (const LiveEntry& e : pending) {
    Component& c = *e.component;
    if (c.liveSeq_ != e.seq || c.started_) continue;
    c.started_ = true;
    c.Start();
  }
}

void Engine::RunInput() {
  Observe(Phase::Input);
  std::vector<bool> pauses;
  pauses.swap(pauseQueue_);
  for (bool p : pauses) {
    // Repeats of the current state are dropped: when not paused, the queue true, true, false gives
    // two notices.
    if (p == paused_) continue;
    paused_ = p;
    const std::size_t n = live_.size();
    for (std::size_t i = 0; i < n; ++i) {
      LiveEntry e = live_[i];
      if (e.component->liveSeq_ == e.seq) e.component->OnApplicationPause(p);
    }
  }
  if (inputHandler_) inputHandler_();
  std::vector<std::function<void()>> posted;
  posted.swap(postedDue_);
  for (auto& f : posted) f();
}

void Engine::RunUpdates(bool late) {
  // The count is fixed and each entry copied, because a hook may make more components live, which
  // grows the list and can move its storage. Those added meanwhile are not visited in this pass.
  const std::size_t n = live_.size();
  for (std::size_t i = 0; i < n; ++i) {
    LiveEntry e = live_[i];
    // Made live after this frame's Start phase: its Start, then its updates, come next frame.
    if (e.component->liveSeq_ != e.seq || !e.component->started_) continue;
    if (late) e.component->LateUpdate();
    else e.component->Update();
  }
}

void Engine::QueueApplicationPause(bool paused) { pauseQueue_.push_back(paused); }

void Engine::Post(std::function<void()> completion) { posted_.push_back(std::move(completion)); }

void Engine::Shutdown() {
  // Live components hear of a pause before they are destroyed, unless they were paused already.
  if (!paused_) {
    paused_ = true;
    const std::size_t n = live_.size();
    for (std::size_t i = 0; i < n; ++i) {
      LiveEntry e = live_[i];
      if (e.component->liveSeq_ == e.seq) e.component->OnApplicationPause(true);
    }
  }
  DestroyAllRoots();
  FreeGraveyard();
}

std::size_t Engine::LiveComponentCount() const {
  std::size_t n = 0;
  // Stale entries stay in the list until FreeGraveyard, so its size alone would count too many.
  for (auto& e : live_) n += e.component->liveSeq_ == e.seq;
  return n;
}

}  // namespace engine
