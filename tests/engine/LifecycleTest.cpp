/*
 * Pins down when lifecycle hooks run as objects are created, activated, enabled, destroyed and
 * carried across scene loads. Most tests attach TraceComponents that write their hook calls into a
 * shared Trace, advance the engine with Step, and compare the lines in exact order. The trace is
 * cleared between stages, so each comparison covers one stage only. The remaining tests cover weak
 * handles, world transforms, event subscriptions owned by components, and component lookup.
 */
#include <gtest/gtest.h>

#include <functional>

#include "TraceComponent.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

using namespace engine;
using Lines = std::vector<std::string>;

TEST(LifecycleTest, FrameOrderOfPhases) {
  Engine e;
  std::vector<Phase> phases;
  e.SetPhaseObserver([&](Phase p) { phases.push_back(p); });
  e.Step(0.1);
  const std::vector<Phase> expected = {Phase::BeginFrame, Phase::Start, Phase::Input, Phase::Update,
                                       Phase::Routines, Phase::DelayedCalls, Phase::RealTimeTasks, Phase::Tweens,
                                       Phase::LateUpdate, Phase::EndOfFrame, Phase::Render};
  // Comparing whole vectors makes a missing, repeated or moved phase fail alike.
  EXPECT_EQ(phases, expected);
}

TEST(LifecycleTest, ComponentsAddedDuringAPhaseRunFromTheNextFrame) {
  Trace t;  // outlives the engine, whose teardown still traces
  Engine e;
  auto& go = GameObject::Create("a");
  auto& a = go.AddComponent<TraceComponent>(t, "a");
  a.traceLate = true;
  // Awake and OnEnable run inside AddComponent, before any frame is stepped.
  EXPECT_EQ(t.lines, (Lines{"a.Awake", "a.OnEnable"}));
  bool added = false;
  a.onUpdate = [&] {
    if (!added) {
      added = true;
      go.AddComponent<TraceComponent>(t, "b");
    }
  };
  t.Clear();
  e.Step(0.1);
  // b wakes at once in the middle of a's Update, but its Start and first Update wait, because this
  // frame's Start phase has already passed.
  EXPECT_EQ(t.lines, (Lines{"a.Start", "a.Update", "b.Awake", "b.OnEnable", "a.LateUpdate"}));
  t.Clear();
  e.Step(0.1);
  // The Start phase runs for all components before the Update phase, so b.Start comes ahead of
  // a.Update although b was added later.
  EXPECT_EQ(t.lines, (Lines{"b.Start", "a.Update", "b.Update", "a.LateUpdate"}));
}

TEST(LifecycleTest, ActivatingAParentWakesEnabledAndDisabledChildrenInOrder) {
  Trace t;  // outlives the engine, whose teardown still traces
  Engine e;
  auto& parent = GameObject::Create("p");
  // Deactivated before the child exists, so the child's components are added under an inactive
  // parent and even their Awake is held back.
  parent.SetActive(false);
  auto& child = GameObject::Create("c", &parent);
  child.AddComponent<TraceComponent>(t, "c1");
  auto& off = child.AddComponent<TraceComponent>(t, "c2");
  off.SetEnabled(false);
  EXPECT_TRUE(t.lines.empty());
  off.SetEnabled(true);  // under an inactive parent: no hook
  off.SetEnabled(false);
  EXPECT_TRUE(t.lines.empty());
  parent.SetActive(true);
  // Awake depends only on the object becoming active, so the disabled c2 gets it too; its OnEnable
  // waits until it is also enabled.
  EXPECT_EQ(t.lines, (Lines{"c1.Awake", "c1.OnEnable", "c2.Awake"}));
  t.Clear();
  parent.SetActive(true);  // idempotent
  EXPECT_TRUE(t.lines.empty());
  off.SetEnabled(true);
  EXPECT_EQ(t.lines, (Lines{"c2.OnEnable"}));
  t.Clear();
  parent.SetActive(false);
  EXPECT_EQ(t.lines, (Lines{"c1.OnDisable", "c2.OnDisable"}));
  t.Clear();
  parent.SetActive(true);
  EXPECT_EQ(t.lines, (Lines{"c1.OnEnable", "c2.OnEnable"}));  // Awake only once
}

TEST(LifecycleTest, StartWaitsUntilTheComponentIsLive) {
  Trace t;  // outlives the engine, whose teardown still traces
  Engine e;
  auto& go = GameObject::Create("a");
  go.AddComponent<TraceComponent>(t, "a");
  // Deactivated before the first frame, so Awake and OnEnable have run but Start has not. The step
  // below must not use up that pending Start.
  go.SetActive(false);
  e.Step(0.1);
  t.Clear();
  go.SetActive(true);
  e.Step(0.1);
  EXPECT_EQ(t.lines, (Lines{"a.OnEnable", "a.Start", "a.Update"}));
}

TEST(LifecycleTest, DestroyInOwnUpdateAndHandleReadsNullAtOnce) {
  Trace t;  // outlives the engine, whose teardown still traces
  Engine e;
  auto& go = GameObject::Create("a");
  auto& child = GameObject::Create("child", &go);
  child.AddComponent<TraceComponent>(t, "child");
  auto& a = go.AddComponent<TraceComponent>(t, "a");
  Ref<GameObject> ref(&go);
  Ref<TraceComponent> cref(&a);
  bool sawNull = false;
  a.onUpdate = [&] {
    // The checks run inside the callback because the handles and Find must stop seeing the object
    // as soon as Destroy returns, not when the frame ends. The callback itself belongs to the
    // component being destroyed and still has to finish.
    Destroy(&go);
    sawNull = !ref && !cref && e.Find("a") == nullptr;
  };
  e.Step(0.1);
  EXPECT_TRUE(sawNull);
  // These searches check only that the hooks ran, on the object and on its child, and leave their
  // order open.
  EXPECT_NE(std::find(t.lines.begin(), t.lines.end(), "a.OnDestroy"), t.lines.end());
  EXPECT_NE(std::find(t.lines.begin(), t.lines.end(), "child.OnDisable"), t.lines.end());
  EXPECT_NE(std::find(t.lines.begin(), t.lines.end(), "child.OnDestroy"), t.lines.end());
  t.Clear();
  e.Step(0.1);
  EXPECT_TRUE(t.lines.empty());
  EXPECT_TRUE(e.Roots().empty());
}

TEST(LifecycleTest, DestroyFromAnotherComponentMidUpdateSkipsIt) {
  Trace t;  // outlives the engine, whose teardown still traces
  Engine e;
  auto& a = GameObject::Create("a");
  auto& b = GameObject::Create("b");
  auto& ca = a.AddComponent<TraceComponent>(t, "a");
  b.AddComponent<TraceComponent>(t, "b");
  e.Step(0.1);
  // Set after the first frame, so both components have started and b would be next in line to
  // update.
  ca.onUpdate = [&] { Destroy(&b); };
  t.Clear();
  e.Step(0.1);
  // b's hooks run inside a's Update, and b gets no Update of its own although it was live when the
  // phase began.
  EXPECT_EQ(t.lines, (Lines{"a.Update", "b.OnDisable", "b.OnDestroy"}));
}

TEST(LifecycleTest, ApplicationPauseOnRealChangesOnly) {
  Trace t;  // outlives the engine, whose teardown still traces
  Engine e;
  GameObject::Create("a").AddComponent<TraceComponent>(t, "a");
  e.Step(0.1);
  t.Clear();
  e.QueueApplicationPause(true);
  e.QueueApplicationPause(true);
  e.QueueApplicationPause(false);
  e.Step(0.1);
  // The repeated true is dropped, while the true and false pair is delivered in full within one
  // frame, ahead of Update.
  EXPECT_EQ(t.lines, (Lines{"a.Pause(true)", "a.Pause(false)", "a.Update"}));
  t.Clear();
  e.Shutdown();
  // Shutdown reports a pause first, while the component is still enabled, and only then disables
  // and destroys it.
  EXPECT_EQ(t.lines, (Lines{"a.Pause(true)", "a.OnDisable", "a.OnDestroy"}));
}

TEST(LifecycleTest, PersistentRootsSurviveASceneLoad) {
  Trace t;  // outlives the engine, whose teardown still traces
  Engine e;
  e.Scenes().Register("One", [&] {
    auto& keep = GameObject::Create("keep");
    auto& child = GameObject::Create("child", &keep);
    child.AddComponent<TraceComponent>(t, "keep");
    GameObject::Create("go").AddComponent<TraceComponent>(t, "go");
  });
  e.Scenes().Register("Two", [&] { GameObject::Create("two").AddComponent<TraceComponent>(t, "two"); });
  ASSERT_TRUE(e.Scenes().LoadImmediately("One"));
  MarkPersistent(e.Find("keep/child"));  // a child marks its root
  e.Step(0.1);
  // The load takes three stages: a frame brings it to loaded, Activate allows the switch, and the
  // next frame performs it. Until then the old scene keeps running.
  auto op = e.Scenes().LoadSceneAsync("Two");
  EXPECT_FALSE(op->IsDone());
  e.Step(0.1);
  EXPECT_TRUE(op->IsLoaded());
  op->Activate();
  t.Clear();
  e.Step(0.1);
  EXPECT_TRUE(op->IsDone());
  // The old scene updates once more before the switch. Then go is torn down before the new scene
  // is built, and keep shows no disable or destroy because its root is persistent.
  EXPECT_EQ(t.lines, (Lines{"keep.Update", "go.Update", "go.OnDisable", "go.OnDestroy", "two.Awake", "two.OnEnable"}));
  EXPECT_NE(e.Find("keep/child"), nullptr);
  EXPECT_EQ(e.Find("go"), nullptr);
  t.Clear();
  e.Step(0.1);
  EXPECT_EQ(t.lines, (Lines{"two.Start", "keep.Update", "two.Update"}));
}

TEST(LifecycleTest, BadOrConcurrentSceneLoadsFailWithoutUnloading) {
  Engine e;
  LogCapture cap;
  e.Scenes().Register("A", [] { GameObject::Create("a"); });
  e.Scenes().LoadImmediately("A");
  // An unregistered name fails at once, and a failed operation also counts as done, so code
  // waiting on IsDone does not wait forever.
  auto bad = e.Scenes().LoadSceneAsync("Missing");
  EXPECT_TRUE(bad->Failed());
  EXPECT_TRUE(bad->IsDone());
  auto first = e.Scenes().LoadSceneAsync("A");
  // The first load is still pending, so a second one is refused even though its scene name is
  // valid.
  auto second = e.Scenes().LoadSceneAsync("A");
  EXPECT_FALSE(first->Failed());
  EXPECT_TRUE(second->Failed());
  EXPECT_TRUE(cap.Contains(LogLevel::Warning, "refused"));
  e.Step(0.1);
  EXPECT_NE(e.Find("a"), nullptr);
}

TEST(LifecycleTest, WorldTransformThroughRotatedScaledParent) {
  Engine e;
  auto& p = GameObject::Create("p");
  p.SetLocalPosition({10, 0, 0});
  p.SetLocalRotation(90);
  p.SetLocalScale({2, 2, 1});
  auto& c = GameObject::Create("c", &p);
  c.SetLocalPosition({1, 0, 0});
  // The local point (1, 0) is scaled by 2 to (2, 0), turned 90 degrees to (0, 2) and moved by the
  // parent's (10, 0) to (10, 2).
  Vec3 w = c.Position();
  EXPECT_NEAR(w.x, 10, 1e-5);
  EXPECT_NEAR(w.y, 2, 1e-5);
  EXPECT_FLOAT_EQ(c.Rotation(), 90);
  // The inverse path: (10, 4) less the parent's (10, 0) is (0, 4), turned back by 90 degrees it is
  // (4, 0), and divided by 2 it is (2, 0).
  c.SetPosition({10, 4, 0});
  EXPECT_NEAR(c.LocalPosition().x, 2, 1e-5);
  EXPECT_NEAR(c.LocalPosition().y, 0, 1e-5);
}

namespace {
// A component with members named like Object's own, as the renderers have.
class Shadowing : public Component {
 public:
  struct Slot {};
  int Generation = 0;
};
}  // namespace

TEST(LifecycleTest, RefToATypeWhoseMembersShadowObjectNames) {
  Engine e;
  auto& go = GameObject::Create("s");
  auto& c = go.AddComponent<Shadowing>();
  // Looking up Generation or Slot by bare name through Shadowing finds the members declared there,
  // so the handle has to work without being misled by them.
  Ref<Shadowing> r(&c);
  EXPECT_EQ(r.Get(), &c);
  Destroy(&go);
  EXPECT_EQ(r.Get(), nullptr);
}

TEST(LifecycleTest, MadeLiveAfterPhaseTwoUpdatesOnlyAfterItsStartNextFrame) {
  Trace t;  // outlives the engine, whose teardown still traces
  Engine e;
  auto& panel = GameObject::Create("panel");
  auto& c = panel.AddComponent<TraceComponent>(t, "p");
  c.traceLate = true;
  panel.SetActive(false);
  e.Step(0.1);
  t.Clear();
  e.Post([&] { panel.SetActive(true); });  // a completion or a click: the input phase
  e.Step(0.1);
  // The input phase comes after Start and before Update, so the panel goes live with its Start
  // still owed. Update and LateUpdate hold off for this frame too, so that neither runs before
  // Start.
  EXPECT_EQ(t.lines, (Lines{"p.OnEnable"}));
  t.Clear();
  e.Step(0.1);
  EXPECT_EQ(t.lines, (Lines{"p.Start", "p.Update", "p.LateUpdate"}));
}

TEST(LifecycleTest, ObjectsDestroyedMidRaiseByTheirOwnHandlerAreSkippedAndUnsubscribed) {
  class Listener : public Component {
   public:
    void Listen(Event<>& ev, std::vector<std::string>& log, GameObject* alsoDestroy) {
      // The component's own bag holds the token, so destroying the component ends the subscription
      // and the captured this is not called afterwards.
      Bag().Add(ev.Subscribe([this, &log, alsoDestroy] {
        log.push_back(Owner().Name());
        Destroy(alsoDestroy);
        Destroy(&Owner());
        log.push_back(Owner().Name() + " still readable");  // memory stays until the frame ends
      }));
    }
  };
  Engine e;
  Event<> ev;
  std::vector<std::string> log;
  auto& a = GameObject::Create("a");
  auto& b = GameObject::Create("b");
  a.AddComponent<Listener>().Listen(ev, log, &b);
  b.AddComponent<Listener>().Listen(ev, log, nullptr);
  ev.Raise();
  // a destroys b before b's handler has had its turn, so the raise passes over it and only a's two
  // lines appear.
  EXPECT_EQ(log, (std::vector<std::string>{"a", "a still readable"}));
  EXPECT_FALSE(ev.HasHandlers());
  e.Step(0.1);
  // The frame in between has released both objects, so a subscription left behind would call into
  // freed memory here.
  ev.Raise();
  EXPECT_EQ(log.size(), 2u);
}

TEST(LifecycleTest, ComponentLookupsFollowAddsAndDestroysAlsoInsideDestroyHooks) {
  class Probe : public Component {
   public:
    std::function<void()> onDestroy;
    void OnDestroy() override {
      if (onDestroy) onDestroy();
    }
  };
  class Other : public Component {};
  Engine e;
  auto& go = GameObject::Create("go");
  // Asked before any Other exists, so a remembered "not found" would show up as a wrong answer
  // once one is added.
  EXPECT_EQ(go.GetComponent<Other>(), nullptr);
  auto& first = go.AddComponent<Probe>();
  EXPECT_EQ(go.GetComponent<Other>(), nullptr) << "asked again after an unrelated add";
  auto& other = go.AddComponent<Other>();
  EXPECT_EQ(go.GetComponent<Other>(), &other);
  EXPECT_EQ(go.GetComponent<Component>(), &first) << "the first match in order";
  auto& second = go.AddComponent<Probe>();
  EXPECT_EQ(go.GetComponent<Probe>(), &first);
  // Destroying runs each hook with the components before it already gone.
  std::vector<Component*> seen;
  // Lookups made inside the hooks must not return components that have already been torn down,
  // even if an earlier lookup remembered them.
  second.onDestroy = [&] {
    seen.push_back(go.GetComponent<Probe>());
    seen.push_back(go.GetComponent<Other>());
  };
  first.onDestroy = [&] { seen.push_back(go.GetComponent<Probe>()); };
  go.GetComponent<Probe>();  // remembered as the first one
  go.GetComponent<Other>();
  Destroy(&go);
  // first still finds itself in its own hook. By the time second's hook runs, first and other are
  // gone, so Probe gives second and Other gives null.
  EXPECT_EQ(seen, (std::vector<Component*>{&first, &second, nullptr}));
  EXPECT_EQ(go.GetComponent<Probe>(), nullptr);
  EXPECT_EQ(go.GetComponent<Component>(), nullptr);
}
