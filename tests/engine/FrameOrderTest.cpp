// The frame order as behaviour: every phase's real work writes into one trace over three frames,
// and each scheduler shows that what is added while it runs waits for the next frame.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TraceComponent.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/tween/Tweens.h"

using namespace engine;
using Lines = std::vector<std::string>;

namespace {

// Traces its updates; "A" sets the frame's work going from its first Start and Update.
class Worker : public Component {
 public:
  Worker(Trace& trace, std::string tag) : trace_(trace), tag_(std::move(tag)) {}

  void Start() override {
    trace_.Add(tag_ + ".Start");
    if (tag_ != "A") return;
    // Added during the Start phase: its Start comes in the next one.
    Owner().AddComponent<Worker>(trace_, "S");
    // Posted during Start: the input phase of this frame has not run yet, but it waits a frame.
    Engine::Current().Post([this] { trace_.Add("post"); });
  }

  void Update() override {
    trace_.Add(tag_ + ".Update");
    if (tag_ != "A" || started_) return;
    started_ = true;
    StartRoutine(Outer(trace_));
    Invoke(&Worker::First, "First", 0);
    Engine::Current().Tasks().Start(alive_, [this, steps = 0](double) mutable {
      trace_.Add("task.step");
      if (++steps == 2) Engine::Current().Tasks().Start(alive_, [this](double) {
          trace_.Add("task2.step");
          return false;
        });
      return false;
    });
    Tweens::Float(nullptr, 0, 1, 100, [this, made = false](float) mutable {
      trace_.Add("tween");
      if (!made) Tweens::Float(nullptr, 0, 1, 100, [this](float) { trace_.Add("tween2"); });
      made = true;
    });
    GameObject::Create("B").AddComponent<Worker>(trace_, "B");
    Destroy(doomed);
  }

  void LateUpdate() override { trace_.Add(tag_ + ".LateUpdate"); }

  void First() {
    trace_.Add("call.First");
    Invoke(&Worker::Second, "Second", 0);
  }
  void Second() { trace_.Add("call.Second"); }

  static Routine Inner(Trace& trace) {
    trace.Add("inner.step1");
    co_await NextFrame();
    trace.Add("inner.resume");
  }
  // Parameters by value or by reference to what outlives the routine; no capturing lambdas.
  Routine Outer(Trace& trace) {
    trace.Add("outer.step1");
    co_await NextFrame();
    trace.Add("outer.resume");
    StartRoutine(Inner(trace));
    co_await NextFrame();
    trace.Add("outer.end");
  }

  GameObject* doomed = nullptr;

 private:
  Trace& trace_;
  std::string tag_;
  bool started_ = false;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

// Says when its memory goes.
class Doomed : public Component {
 public:
  explicit Doomed(Trace& trace) : trace_(trace) {}
  ~Doomed() override { trace_.Add("D.freed"); }
  void OnDestroy() override { trace_.Add("D.OnDestroy"); }

 private:
  Trace& trace_;
};

TEST(FrameOrder, EachPhaseDoesItsWorkInOrderAndWhatItAddsWaitsForTheNextFrame) {
  Trace t;
  Engine e;
  e.SetRenderer([&] { t.Add("render"); });
  auto& a = GameObject::Create("A").AddComponent<Worker>(t, "A");
  GameObject& d = GameObject::Create("D");
  d.AddComponent<Doomed>(t);
  a.doomed = &d;

  const std::vector<Lines> expected = {
      {
          // frame 1
          "A.Start",         // Start: S, added here, starts next frame; the post waits too
          "A.Update",        // Update: starts everything below
          "outer.step1",     //   a routine's first step runs inside StartRoutine
          "task.step",       //   a task's first step runs inside Start
          "D.OnDestroy",     //   Destroy runs the hooks at once
                             // Routines: the routine started in Update resumes next frame
                             // DelayedCalls: the delay-0 call from Update fires next frame
                             // RealTimeTasks: the task started in Update steps next frame
          "tween",           // Tweens: a tween made before the phase runs in it
          "A.LateUpdate",    // LateUpdate
          "D.freed",         // EndOfFrame: memory goes only now
          "render",          // Render
      },
      {
          // frame 2
          "S.Start",         // Start: added during last frame's Start phase
          "B.Start",         // Start: added during last frame's Update, before its first Update
          "post",            // Input: posted during last frame's Start
          "A.Update", "S.Update", "B.Update",
          "outer.resume",    // Routines
          "inner.step1",     //   started from the routine phase: its first step inside the call
          "call.First",      // DelayedCalls: scheduled with delay 0 in last frame's Update
          "task.step",       // RealTimeTasks
          "task2.step",      //   started from the task phase: its first step inside the call
          "tween",           // Tweens
          "tween2",          //   made during last frame's tween phase
          "A.LateUpdate", "S.LateUpdate", "B.LateUpdate",
          "render",
      },
      {
          // frame 3
          "A.Update", "S.Update", "B.Update",
          "outer.end",       // Routines, in start order
          "inner.resume",    //   started during last frame's routine phase
          "call.Second",     // DelayedCalls: scheduled during last frame's delayed-call phase
          "task.step",       // RealTimeTasks
          "task2.step",      //   started during last frame's task phase
          "tween", "tween2",
          "A.LateUpdate", "S.LateUpdate", "B.LateUpdate",
          "render",
      },
  };
  for (std::size_t frame = 0; frame < expected.size(); ++frame) {
    SCOPED_TRACE("frame " + std::to_string(frame + 1));
    t.Clear();
    e.Step(0.1);
    EXPECT_EQ(t.lines, expected[frame]);
  }
  e.SetRenderer({});
}

}  // namespace
