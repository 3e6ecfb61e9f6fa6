/*
 * Checks when routines resume, what ends them and that their locals are destroyed. Runner's
 * coroutines count steps in a Probe owned by the test, and a LocalWitness inside the body counts
 * destruction. The tests start a routine, step the engine by fixed deltas and compare the counts.
 * The part before the first co_await runs inside StartRoutine, so a looping routine's count is one
 * ahead of the frames stepped.
 */
#include <gtest/gtest.h>

#include "TraceComponent.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

using namespace engine;

namespace {

// Lives in the test, outside the coroutine, so the counts can be read after the routine and its
// object are gone.
struct Probe {
  int steps = 0;
  int destructed = 0;
  std::uint64_t resumedFrame = 0;
};

// As a local of a coroutine body it is destroyed with the coroutine frame, even one suspended at a
// co_await. If the body never begins, it is never constructed and counts nothing.
struct LocalWitness {
  Probe* p;
  ~LocalWitness() { p->destructed++; }
};

class Runner : public Component {
 public:
  Routine WaitThenMark(Probe* p, double seconds, TimeDomain domain) {
    p->steps++;
    co_await WaitSeconds(seconds, domain);
    p->steps++;
    p->resumedFrame = Engine::Current().Frame().frame;
  }
  Routine Forever(Probe* p) {
    LocalWitness w{p};
    for (;;) {
      p->steps++;
      co_await NextFrame();
    }
  }
  Routine DeactivateSelf(Probe* p) {
    LocalWitness w{p};
    p->steps++;
    co_await NextFrame();
    // Ends the routine that is running this very line; the body still goes on to its next co_await
    // but is not resumed from there.
    Owner().SetActive(false);
    p->steps++;  // the step goes on to its next wait
    co_await NextFrame();
    p->steps += 100;  // never reached
  }
  Routine DestroySelf(Probe* p) {
    LocalWitness w{p};
    co_await NextFrame();
    Destroy(&Owner());
    // p belongs to the test, so this step touches nothing of the destroyed object.
    p->steps++;
    co_await NextFrame();
    p->steps += 100;
  }
};

}  // namespace

TEST(RoutineTest, ResumeFrameForWaitsAndTimeScale) {
  struct Case {
    const char* name;
    double seconds;
    TimeDomain domain;
    int zeroScaleFrames;  // frames at scale 0 from frame 1 on
    std::uint64_t expectedFrame;
  };
  // dt = 1/60; the routine starts before frame 1 (frame 0).
  const Case cases[] = {
      {"0 s waits one frame", 0, TimeDomain::Game, 0, 1},
      {"1 s game at 60 fps", 1, TimeDomain::Game, 0, 60},
      {"1 s game with 0.5 s at scale 0", 1, TimeDomain::Game, 30, 90},
      {"1 s real at scale 0", 1, TimeDomain::Real, 1000, 60},
  };
  // Third case: frames 1 to 30 run at scale 0 and add no game time, so the 1 s wait needs 60 more
  // frames and ends in frame 90.
  for (const Case& c : cases) {
    Engine e;
    auto& r = GameObject::Create("r").AddComponent<Runner>();
    Probe p;
    if (c.zeroScaleFrames > 0) e.SetTimeScale(0);
    r.StartRoutine(r.WaitThenMark(&p, c.seconds, c.domain));
    EXPECT_EQ(p.steps, 1) << c.name;  // first step inside the call
    // The cap of 200 frames ends the loop if a wait never finishes; resumedFrame then stays 0 and
    // the check fails.
    for (int f = 1; f <= 200 && p.steps < 2; ++f) {
      e.Step(1.0 / 60);
      // Set after the step, so frame zeroScaleFrames itself still ran at scale 0. With 1000 the
      // loop ends first and the scale stays 0.
      if (f == c.zeroScaleFrames) e.SetTimeScale(1);
    }
    EXPECT_EQ(p.resumedFrame, c.expectedFrame) << c.name;
  }
}

TEST(RoutineTest, GameWaitNeverEndsAtScaleZeroWhileRealWaitDoes) {
  Engine e;
  auto& r = GameObject::Create("r").AddComponent<Runner>();
  Probe game, real;
  e.SetTimeScale(0);
  r.StartRoutine(r.WaitThenMark(&game, 1, TimeDomain::Game));
  r.StartRoutine(r.WaitThenMark(&real, 1, TimeDomain::Real));
  // 120 frames make 2 s of real time, twice the wait, while game time does not move.
  e.StepFrames(120, 1.0 / 60);
  EXPECT_EQ(game.steps, 1);
  EXPECT_EQ(real.steps, 2);
}

TEST(RoutineTest, DeactivationEndsRoutinesAndReactivationDoesNotResume) {
  Engine e;
  auto& go = GameObject::Create("r");
  auto& r = go.AddComponent<Runner>();
  Probe p;
  RoutineHandle h = r.StartRoutine(r.Forever(&p));
  e.StepFrames(3, 0.1);
  // One step inside StartRoutine and one in each of three frames.
  EXPECT_EQ(p.steps, 4);
  go.SetActive(false);
  EXPECT_FALSE(h.IsRunning());
  EXPECT_EQ(p.destructed, 1);
  go.SetActive(true);
  e.StepFrames(3, 0.1);
  EXPECT_EQ(p.steps, 4);
  h.Stop();  // stale stop is harmless
}

TEST(RoutineTest, DisablingTheComponentEndsNothing) {
  Engine e;
  auto& r = GameObject::Create("r").AddComponent<Runner>();
  Probe p;
  r.StartRoutine(r.Forever(&p));
  r.SetEnabled(false);
  e.StepFrames(2, 0.1);
  // One step at the start plus two frames: a disabled component's routine keeps resuming.
  EXPECT_EQ(p.steps, 3);
}

TEST(RoutineTest, RoutineThatDeactivatesItsOwnObjectFinishesItsStepOnly) {
  Engine e;
  auto& go = GameObject::Create("r");
  auto& r = go.AddComponent<Runner>();
  Probe p;
  r.StartRoutine(r.DeactivateSelf(&p));
  e.StepFrames(4, 0.1);
  // One step at the start and one after SetActive(false); a resume after the last wait would add
  // 100.
  EXPECT_EQ(p.steps, 2);
  EXPECT_EQ(p.destructed, 1);
  EXPECT_EQ(e.RoutineCount(), 0u);
}

TEST(RoutineTest, RoutineThatDestroysItsOwnObjectIsSafe) {
  Engine e;
  auto& r = GameObject::Create("r").AddComponent<Runner>();
  Probe p;
  r.StartRoutine(r.DestroySelf(&p));
  e.StepFrames(4, 0.1);
  EXPECT_EQ(p.steps, 1);
  EXPECT_EQ(p.destructed, 1);
  EXPECT_TRUE(e.Roots().empty());
}

TEST(RoutineTest, StartOnInactiveObjectRunsNothingAndWarns) {
  Engine e;
  LogCapture cap;
  auto& go = GameObject::Create("r");
  auto& r = go.AddComponent<Runner>();
  go.SetActive(false);
  Probe p;
  RoutineHandle h = r.StartRoutine(r.Forever(&p));
  EXPECT_EQ(p.steps, 0);
  EXPECT_EQ(p.destructed, 0);  // the body never began; its frame is released (ASan checks)
  EXPECT_FALSE(h.IsRunning());
  EXPECT_TRUE(cap.Contains(LogLevel::Warning, "inactive"));
}

TEST(RoutineTest, StopByHandleAndStopAll) {
  Engine e;
  auto& r = GameObject::Create("r").AddComponent<Runner>();
  Probe a, b;
  RoutineHandle ha = r.StartRoutine(r.Forever(&a));
  RoutineHandle hb = r.StartRoutine(r.Forever(&b));
  ha.Stop();
  // A second Stop on an ended routine must change nothing.
  ha.Stop();
  e.Step(0.1);
  EXPECT_EQ(a.steps, 1);
  // b has its first step and one resume, while a stopped before the frame and keeps its first step
  // only.
  EXPECT_EQ(b.steps, 2);
  EXPECT_TRUE(hb.IsRunning());
  r.StopAllRoutines();
  EXPECT_FALSE(hb.IsRunning());
  // A new routine may reuse the slot; the old handle must not stop it.
  Probe c;
  RoutineHandle hc = r.StartRoutine(r.Forever(&c));
  hb.Stop();
  EXPECT_TRUE(hc.IsRunning());
}

TEST(RoutineTest, WaitForOperation) {
  struct Op : AsyncOperation {
    bool done = false;
    bool IsDone() const override { return done; }
  };
  class W : public Component {
   public:
    Routine Run(std::shared_ptr<AsyncOperation> op, int* out) {
      co_await Wait(op);
      *out = 1;
    }
  };
  Engine e;
  auto& w = GameObject::Create("w").AddComponent<W>();
  auto op = std::make_shared<Op>();
  int out = 0;
  w.StartRoutine(w.Run(op, &out));
  e.StepFrames(3, 0.1);
  EXPECT_EQ(out, 0);
  // A plain flag that notifies nobody, so the routine can find out only during the next step.
  op->done = true;
  e.Step(0.1);
  EXPECT_EQ(out, 1);
}

namespace {
class Tagger : public Component {
 public:
  Routine Tag(std::vector<std::string>* out, std::string tag) {
    for (;;) {
      // The wait comes before the first push, so starting a routine adds nothing and the order
      // shows resumes only.
      co_await NextFrame();
      out->push_back(tag);
    }
  }
};
}  // namespace

TEST(RoutineTest, ARestartedRoutineResumesInItsNewStartOrder) {
  Engine e;
  auto& r = GameObject::Create("r").AddComponent<Tagger>();
  std::vector<std::string> order;
  RoutineHandle a = r.StartRoutine(r.Tag(&order, "a"));
  r.StartRoutine(r.Tag(&order, "b"));
  a.Stop();  // the usual restart: stop, then start again (the freed slot is reused)
  a = r.StartRoutine(r.Tag(&order, "a"));
  e.StepFrames(2, 0.1);
  // The order follows the starts, not the slots: a runs behind b in both frames although it took
  // its old slot again.
  EXPECT_EQ(order, (std::vector<std::string>{"b", "a", "b", "a"}));
}

TEST(RoutineTest, APersistentRoutineResumesOnTheSameFrameAcrossASceneLoad) {
  for (bool load : {false, true}) {
    Engine e;
    e.Scenes().Register("Next", [] { GameObject::Create("next"); });
    auto& keep = GameObject::Create("keep");
    MarkPersistent(&keep);
    auto& r = keep.AddComponent<Runner>();
    Probe p;
    r.StartRoutine(r.WaitThenMark(&p, 0.5, TimeDomain::Game));
    e.Step(0.1);
    if (load) e.Scenes().LoadSceneAsync("Next")->Activate();  // swaps at the end of frame 2
    e.StepFrames(9, 0.1);
    // 0.5 s at 0.1 s a frame ends in frame 5; a scene swap on the way must neither delay the
    // routine nor resume it twice.
    EXPECT_EQ(p.resumedFrame, 5u) << (load ? "with a load" : "without");
    EXPECT_EQ(e.Find("next") != nullptr, load);
  }
}
