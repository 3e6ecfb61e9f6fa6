#pragma once
// The engine: owns the objects, the frame clock, every scheduler and the run's shared subsystems
// (RunContext), and runs the frame in a fixed order of phases. One engine is current at a time
// (the latest one made that still lives); tests make their own with a manual clock.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/DelayedCalls.h"
#include "engine/GameObject.h"
#include "engine/RealTimeTasks.h"
#include "engine/Routine.h"
#include "engine/RoutineScheduler.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"

namespace engine {

struct RunContext;

// The frame, phase by phase, in this order. Each phase runs only what existed at its entry: a
// thing added during a phase first runs in that phase of the next frame (the last column), and a
// removal is marked at once, skipped, and compacted after the phase.
//
//   phase          runs                                                 added during a frame
//   BeginFrame     the one time snapshot of the frame (Frame())
//   Start          Start of each component made live since the last     Start next frame
//                  Start phase, in the order they became live
//   Input          application pause changes; the input handler          posted: next frame
//                  (pointer events one by one); posts, in posting order
//   Update         Update of started live components, in the order      its Start, then its
//                  they last became live                                 Update, next frame
//   Routines       routines whose wait is over, in start order           the first step runs inside
//                  (RoutineScheduler)                                    StartRoutine; resumes no
//                                                                        earlier than next frame
//   DelayedCalls   delayed calls due, by due time, then scheduling       fires next frame at the
//                  order (DelayedCalls)                                  earliest, even with delay 0
//   RealTimeTasks  each real-time task due, once (RealTimeTasks)         step 1 inside Start; the
//                                                                        next no earlier than next frame
//   Tweens         tweens, in creation order (the context's Tweens)      first update next frame
//   LateUpdate     LateUpdate of started live components                 as Update
//   EndOfFrame     memory of destroyed objects freed; a pending scene    swaps in this phase
//                  activation swaps in
//   Render         the renderer
//
// Life cycle of a component: Awake once, when its object is first active in hierarchy (even if the
// component is disabled); OnEnable on becoming live (active in hierarchy and enabled), first right
// after Awake; Start in the first Start phase at which it is live; Update and LateUpdate every
// frame while live, also at time scale 0; OnDisable on ceasing to be live, also at destruction;
// OnDestroy once, at Destroy, if Awake ran. Destroy acts at once: the hooks run, routines end,
// delayed calls are cancelled, linked tweens die and the objects are hidden from queries; their
// memory goes in EndOfFrame, so the `this` of a running call stays valid. Leaving the active
// hierarchy ends the object's routines; delayed calls survive it.
enum class Phase {
  BeginFrame = 1, Start, Input, Update, Routines, DelayedCalls, RealTimeTasks, Tweens, LateUpdate, EndOfFrame, Render
};

class Engine {
 public:
  struct Options {
    std::shared_ptr<TimeSource> timeSource;  // null: a manual source driven by Step()
    double nominalStep = 1.0 / 60.0;
  };
  Engine();
  explicit Engine(Options options);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // The current engine. Without one, the call named by `call` fails with a message saying so
  // and the process stops: there is nothing a caller could do with a missing engine.
  static Engine& Current(const char* call = "Engine::Current");
  static bool HasCurrent();
  // The current engine's run context, for the static accessors of the shared subsystems.
  static RunContext& CurrentContext(const char* call) { return Current(call).Context(); }
  RunContext& Context() { return *context_; }

  // Runs one frame. Step(dt) advances a manual time source by dt first and uses dt as realDelta.
  void RunFrame();
  void Step(double dt);
  void StepFrames(int count, double dt) { for (int i = 0; i < count; ++i) Step(dt); }

  const FrameTime& Frame() const { return clock_.Frame(); }
  Clock& GetClock() { return clock_; }
  void SetTimeScale(double scale) { clock_.SetTimeScale(scale); }
  double TimeScale() const { return clock_.TimeScale(); }
  ManualTimeSource* ManualSource() { return manual_; }

  // Application pause changes, queued and delivered to live components in Phase::Input (real
  // changes only).
  void QueueApplicationPause(bool paused);
  bool IsPaused() const { return paused_; }
  // Pause(true) unless paused (so progress is saved), then every scene is torn down, persistent last.
  void Shutdown();

  // Work for the main thread: runs in Phase::Input of the next frame, in posting order.
  void Post(std::function<void()> completion);
  // Pointer events are the UI layer's: it installs a handler that Phase::Input calls once per frame.
  void SetInputHandler(std::function<void()> handler) { inputHandler_ = std::move(handler); }
  // The render phase belongs to the renderer.
  void SetRenderer(std::function<void()> renderer) { renderer_ = std::move(renderer); }
  // Called at the start of each phase (for trace tests).
  void SetPhaseObserver(std::function<void(Phase)> observer) { phaseObserver_ = std::move(observer); }

  RealTimeTasks& Tasks() { return tasks_; }
  RoutineScheduler& Routines() { return routines_; }
  DelayedCalls& Calls() { return calls_; }
  SceneManager& Scenes() { return scenes_; }

  // Roots of the active scene and the persistent ones, in creation order.
  const std::vector<std::unique_ptr<GameObject>>& Roots() const { return roots_; }
  // "Root/child/grandchild": first match that is not destroyed (inactive ones too), from a scene
  // or persistent root.
  GameObject* Find(std::string_view path) const;

  // Hooks are held back while building a scene or a prefab copy, then run in hierarchy order.
  void HoldWake() { ++wakeHold_; }
  void ReleaseWake() { --wakeHold_; }
  bool WakeHeld() const { return wakeHold_ > 0; }
  void Wake(GameObject& obj);  // Awake/OnEnable for the active part of obj's subtree

  std::size_t RoutineCount() const { return routines_.Count(); }
  std::size_t LiveComponentCount() const;

 private:
  friend class GameObject;
  friend class Component;
  friend class SceneManager;
  friend void Destroy(GameObject*);

  struct LiveEntry {
    Component* component;
    std::uint64_t seq;
  };

  // Life cycle plumbing used by GameObject and Component.
  void OnBecameActive(GameObject& obj);
  void OnBecameInactive(GameObject& obj);
  void MakeLive(Component& c);
  void MakeNotLive(Component& c);
  void DestroySubtree(GameObject& obj);
  void AddRoot(std::unique_ptr<GameObject> obj);
  std::unique_ptr<GameObject> DetachRoot(GameObject& obj);
  void Bury(std::unique_ptr<GameObject> obj);
  void Sweep();
  void SweepChildren(GameObject& obj);
  void FreeGraveyard();
  void DestroyNonPersistentRoots();
  void DestroyAllRoots();

  void RunPhases();
  void RunStarts();
  void RunInput();
  void RunUpdates(bool late);
  void Observe(Phase p) { if (phaseObserver_) phaseObserver_(p); }

  // First, so it goes last: everything the objects' destructors reach is still there.
  std::unique_ptr<RunContext> context_;
  Options options_;
  ManualTimeSource* manual_ = nullptr;
  Clock clock_;
  RoutineScheduler routines_;
  DelayedCalls calls_;
  RealTimeTasks tasks_;
  SceneManager scenes_;
  std::vector<std::unique_ptr<GameObject>> roots_;
  std::vector<std::unique_ptr<GameObject>> graveyard_;
  std::vector<LiveEntry> live_;
  std::vector<LiveEntry> pendingStart_;
  std::uint64_t liveSeqCounter_ = 0;
  std::vector<bool> pauseQueue_;
  bool paused_ = false;
  std::vector<std::function<void()>> posted_;
  std::vector<std::function<void()>> postedDue_;  // posted before this frame began
  std::function<void()> inputHandler_;
  std::function<void()> renderer_;
  std::function<void(Phase)> phaseObserver_;
  int wakeHold_ = 0;
  bool sweepNeeded_ = false;
  Engine* previous_ = nullptr;
};

}  // namespace engine
