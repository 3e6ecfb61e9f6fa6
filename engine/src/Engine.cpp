#include "engine/Engine.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "engine/Log.h"
#include "engine/RunContext.h"

namespace engine {

namespace {
Engine* g_current = nullptr;
constexpr double kTimeEpsilon = 1e-9;  // sums of frame deltas may fall a hair short of a due time
}  // namespace

Engine::Engine() : Engine(Options{}) {}

Engine::Engine(Options options)
    : context_(std::make_unique<RunContext>()),
      options_(std::move(options)),
      clock_([this]() -> std::shared_ptr<TimeSource> {
        if (options_.timeSource) return options_.timeSource;
        auto m = std::make_shared<ManualTimeSource>();
        manual_ = m.get();
        return m;
      }(), options_.nominalStep) {
  previous_ = g_current;
  g_current = this;
  routines_.push_back({});  // index 0 is the null handle
  // Without a device the mixer runs silently on this engine's real time.
  context_->mixer.FollowClock([this] { return clock_.Frame().realNow; });
}

Engine::~Engine() {
  DestroyAllRoots();
  FreeGraveyard();
  for (auto& r : routines_)
    if (r.used && r.handle) r.handle.destroy();
  routines_.clear();
  invokes_.clear();
  tasks_.Clear();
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
  // What was posted before this frame began is due in its phase 3; a post from this frame's
  // Start or later waits for the next frame.
  postedDue_.swap(posted_);
  RunStarts();
  RunInput();
  Observe(Phase::Update);
  RunUpdates(false);
  Observe(Phase::Routines);
  RunRoutines();
  Observe(Phase::DelayedCalls);
  RunInvokes();
  Observe(Phase::RealTimeTasks);
  tasks_.StepDue(Frame().realNow, Frame().frame);
  Observe(Phase::Tweens);
  context_->tweens.Step(Frame());
  Observe(Phase::LateUpdate);
  RunUpdates(true);
  Observe(Phase::EndOfFrame);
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

void Engine::Wake(GameObject& obj) {
  if (WakeHeld() || obj.IsDestroyed() || !obj.ActiveInHierarchy()) return;
  for (std::size_t i = 0; i < obj.components_.size(); ++i) {
    Component& c = *obj.components_[i];
    if (c.IsDestroyed()) continue;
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
    KillRoutinesOf(c);
  }
  for (std::size_t i = 0; i < obj.children_.size(); ++i) {
    GameObject& child = *obj.children_[i];
    if (child.activeSelf_ && !child.IsDestroyed()) OnBecameInactive(child);
  }
}

void Engine::MakeLive(Component& c) {
  c.live_ = true;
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

void Engine::DestroySubtree(GameObject& root) {
  std::vector<GameObject*> order;
  std::vector<GameObject*> stack{&root};
  while (!stack.empty()) {
    GameObject* o = stack.back();
    stack.pop_back();
    if (o->IsDestroyed() && o != &root) continue;
    order.push_back(o);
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
      KillRoutinesOf(c);
      CancelInvokes(c, {}, true);
      if (c.awoken_ && !c.destroyRan_) {
        c.destroyRan_ = true;
        c.OnDestroy();
      }
      c.bag_.Clear();
      c.MarkDestroyed();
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
  auto stale = [](const LiveEntry& e) { return e.component->liveSeq_ != e.seq; };
  std::erase_if(live_, stale);
  std::erase_if(pendingStart_, stale);
  ReapRoutines();
  std::erase_if(invokes_, [](auto& i) { return i->cancelled; });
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

void Engine::DestroyAllRoots() {
  DestroyNonPersistentRoots();
  std::vector<GameObject*> doomed;
  for (auto& r : roots_)
    if (!r->IsDestroyed()) doomed.push_back(r.get());
  for (GameObject* o : doomed) Destroy(o);
  Sweep();
}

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
  const std::size_t n = live_.size();
  for (std::size_t i = 0; i < n; ++i) {
    LiveEntry e = live_[i];
    // Made live after this frame's phase 2: its Start, then its updates, come next frame.
    if (e.component->liveSeq_ != e.seq || !e.component->started_) continue;
    if (late) e.component->LateUpdate();
    else e.component->Update();
  }
}

void Engine::QueueApplicationPause(bool paused) { pauseQueue_.push_back(paused); }

void Engine::Post(std::function<void()> completion) { posted_.push_back(std::move(completion)); }

void Engine::Shutdown() {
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
  for (auto& e : live_) n += e.component->liveSeq_ == e.seq;
  return n;
}

// ---- routines ----

RoutineHandle Engine::StartRoutineFor(Component& owner, Routine routine) {
  if (owner.IsDestroyed() || !owner.owner_ || !owner.owner_->ActiveInHierarchy()) {
    Log::Warning("StartRoutine: '" + (owner.owner_ ? owner.owner_->Name() : std::string("?")) +
                 "' is inactive; the routine does not run");
    return {};
  }
  std::uint32_t index;
  if (!freeRoutineSlots_.empty()) {
    index = freeRoutineSlots_.back();
    freeRoutineSlots_.pop_back();
  } else {
    index = static_cast<std::uint32_t>(routines_.size());
    routines_.push_back({});
  }
  RoutineSlot& s = routines_[index];
  s.handle = routine.Release();
  s.owner = &owner;
  s.generation++;
  s.used = true;
  s.killed = false;
  s.running = false;
  s.startSeq = ++routineSeq_;
  std::uint32_t gen = s.generation;
  routineOrder_.push_back({index, s.startSeq});
  ResumeRoutine(index);
  return {index, gen};
}

void Engine::ResumeRoutine(std::uint32_t index) {
  routines_[index].running = true;
  Routine::Handle h = routines_[index].handle;
  h.resume();
  RoutineSlot& s = routines_[index];  // the table may have grown during the step
  s.running = false;
  if (h.done() || s.killed) {
    h.destroy();
    s.handle = {};
    s.used = false;
    s.owner = nullptr;
    freeRoutineSlots_.push_back(index);
  }
}

void Engine::KillRoutinesOf(Component& owner) {
  for (std::uint32_t i = 1; i < routines_.size(); ++i) {
    if (routines_[i].used && !routines_[i].killed && routines_[i].owner == &owner) StopRoutine(i, routines_[i].generation);
  }
}

bool Engine::RoutineRunning(std::uint32_t index, std::uint32_t generation) const {
  if (index == 0 || index >= routines_.size()) return false;
  const RoutineSlot& s = routines_[index];
  return s.used && !s.killed && s.generation == generation;
}

void Engine::StopRoutine(std::uint32_t index, std::uint32_t generation) {
  if (!RoutineRunning(index, generation)) return;
  RoutineSlot& s = routines_[index];
  s.killed = true;
  if (s.running) return;  // the step on the stack finishes; its frame goes when it returns
  Routine::Handle h = s.handle;
  s.handle = {};
  s.used = false;
  s.owner = nullptr;
  freeRoutineSlots_.push_back(index);
  h.destroy();
}

void Engine::ReapRoutines() {
  std::erase_if(routineOrder_, [this](const RoutineOrderEntry& o) {
    return !routines_[o.index].used || routines_[o.index].startSeq != o.startSeq;
  });
}

void Engine::RunRoutines() {
  struct Due {
    std::uint32_t index, generation;
  };
  std::vector<Due> snapshot;
  snapshot.reserve(routineOrder_.size());
  for (const RoutineOrderEntry& o : routineOrder_)
    if (routines_[o.index].used && routines_[o.index].startSeq == o.startSeq)
      snapshot.push_back({o.index, routines_[o.index].generation});
  const FrameTime& f = Frame();
  for (const Due& d : snapshot) {
    if (!RoutineRunning(d.index, d.generation) || routines_[d.index].running) continue;
    WakeCondition& w = routines_[d.index].handle.promise().wake;
    if (f.frame <= w.afterFrame) continue;
    bool ready = false;
    switch (w.kind) {
      case WakeCondition::Kind::None:
      case WakeCondition::Kind::NextFrame: ready = true; break;
      case WakeCondition::Kind::Seconds: ready = f.Now(w.domain) + kTimeEpsilon >= w.due; break;
      case WakeCondition::Kind::Predicate: ready = !w.predicate || w.predicate(); break;
    }
    if (!ready || !RoutineRunning(d.index, d.generation)) continue;
    ResumeRoutine(d.index);
  }
  ReapRoutines();
}

std::size_t Engine::RoutineCount() const {
  std::size_t n = 0;
  for (auto& r : routines_) n += r.used && !r.killed;
  return n;
}

bool RoutineHandle::IsRunning() const { return Engine::HasCurrent() && Engine::Current().RoutineRunning(index_, generation_); }
void RoutineHandle::Stop() const {
  if (Engine::HasCurrent()) Engine::Current().StopRoutine(index_, generation_);
}

// ---- delayed calls ----

void Engine::ScheduleInvoke(Component& owner, std::string name, double delay, std::function<void()> call) {
  auto p = std::make_unique<PendingInvoke>();
  p->owner = &owner;
  p->name = std::move(name);
  p->due = Frame().gameNow + std::max(0.0, delay);
  p->order = ++invokeSeq_;
  p->call = std::move(call);
  p->scheduledFrame = Frame().frame;
  invokes_.push_back(std::move(p));
}

void Engine::CancelInvokes(Component& owner, std::string_view name, bool all) {
  for (auto& i : invokes_)
    if (i->owner == &owner && (all || i->name == name)) i->cancelled = true;
}

bool Engine::HasInvoke(const Component& owner, std::string_view name) const {
  for (auto& i : invokes_)
    if (i->owner == &owner && !i->cancelled && i->name == name) return true;
  return false;
}

void Engine::RunInvokes() {
  const FrameTime& f = Frame();
  std::vector<PendingInvoke*> due;
  for (auto& i : invokes_)
    if (!i->cancelled && i->scheduledFrame < f.frame && f.gameNow + kTimeEpsilon >= i->due) due.push_back(i.get());
  std::stable_sort(due.begin(), due.end(), [](PendingInvoke* a, PendingInvoke* b) {
    return a->due != b->due ? a->due < b->due : a->order < b->order;
  });
  // Entries are never freed during the phase (new ones may be added), so the pointers hold.
  for (PendingInvoke* p : due) {
    if (p->cancelled) continue;
    p->cancelled = true;
    auto call = std::move(p->call);
    call();
  }
  std::erase_if(invokes_, [](auto& i) { return i->cancelled; });
}

}  // namespace engine
