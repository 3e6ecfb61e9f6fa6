/*
 * Checks when a tween ends and what may still run afterwards: by Kill or Complete, from its own
 * callbacks, with the object it moves or is linked to, or with its engine. Tweens advance only
 * when the engine steps, and the first step after creation runs an update at elapsed time 0, so
 * the expected values lag one step behind the time stepped. A Tween is a handle that may outlive
 * what it refers to; IsActive tells whether it still runs.
 */
#include <gtest/gtest.h>

#include "TweenTestSupport.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"

using namespace engine;

TEST(TweenLifetimeTest, KillMidwayLeavesTheValueAndNeverCompletes) {
  Engine e;
  float v = 0;
  int updates = 0, completed = 0;
  Tween t = FloatTo(&v, 1, 1).SetEase(Ease::Linear).OnUpdate([&] { updates++; }).OnComplete([&] { completed++; });
  const float before[] = {0, .25f, .5f};
  for (float b : before) {
    e.Step(0.25);
    EXPECT_FLOAT_EQ(v, b);
  }
  t.Kill();
  EXPECT_FALSE(t.IsActive());
  t.Complete();  // a killed tween never completes
  t.Kill();
  // These steps would carry the tween well past its length of 1 s, so a kill that failed would
  // show in the value and in both counters.
  for (int i = 0; i < 6; ++i) e.Step(0.25);
  EXPECT_FLOAT_EQ(v, 0.5f);
  EXPECT_EQ(updates, 3);
  EXPECT_EQ(completed, 0);
}

TEST(TweenLifetimeTest, ObjectLifeTable) {
  struct Case {
    const char* name;
    bool link;
    bool destroy;     // else deactivate
    // Only destruction stops a tween, linked or not; deactivating the object does not.
    bool expectRuns;  // reaches its end and completes
  };
  const Case cases[] = {
      {"linked, destroyed: killed silently", true, true, false},
      {"unlinked target destroyed: killed before writing", false, true, false},
      {"linked, deactivated: runs on", true, false, true},
      {"unlinked, inactive: runs on", false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Engine e;
    GameObject& obj = GameObject::Create("o");
    int updates = 0, completed = 0;
    Tween t = Tweens::MoveLocal(obj, {10, 0, 0}, 1).SetEase(Ease::Linear);
    t.OnUpdate([&] { updates++; }).OnComplete([&] { completed++; });
    if (c.link) t.LinkTo(&obj);
    e.Step(0.25);
    e.Step(0.25);
    // Two steps make elapsed 0 and then 0.25 of 1 s, so a quarter of the way to 10.
    EXPECT_FLOAT_EQ(obj.LocalPosition().x, 2.5f);
    if (c.destroy) {
      Destroy(&obj);
      if (c.link) {
        EXPECT_FALSE(t.IsActive());  // at once, not at the next step
      }
    } else {
      obj.SetActive(false);
    }
    for (int i = 0; i < 5; ++i) e.Step(0.25);  // the destroyed object's memory goes at the first frame end
    // Inactive in every case, but for different reasons: killed with its object, or finished. The
    // completion count tells them apart.
    EXPECT_EQ(t.IsActive(), false);
    EXPECT_EQ(completed, c.expectRuns ? 1 : 0);
    // A full run updates at 0, 0.25, 0.5, 0.75 and 1, five times. After a destruction the count
    // stays at the two updates made before it.
    EXPECT_EQ(updates, c.expectRuns ? 5 : 2);
    if (!c.destroy) {
      EXPECT_EQ(obj.LocalPosition().x, 10);
    }
  }
}

TEST(TweenLifetimeTest, CreationOrderAndAdditionsDuringThePhase) {
  Engine e;
  std::vector<int> order;
  float a = 0, b = 0, c = 0;
  FloatTo(&a, 1, 1).OnUpdate([&] { order.push_back(1); });
  Tween second = FloatTo(&b, 1, 1).OnUpdate([&] { order.push_back(2); });
  bool made = false;
  // This callback replaces the one set above rather than joining it; otherwise 2 would appear
  // twice per step.
  second.OnUpdate([&] {
    order.push_back(2);
    if (!made) {
      made = true;
      FloatTo(&c, 1, 1).OnUpdate([&] { order.push_back(3); });
    }
  });
  e.Step(0.1);
  // The tween made during this step is not updated until the next one, where it comes last as the
  // newest.
  EXPECT_EQ(order, (std::vector<int>{1, 2}));
  order.clear();
  e.Step(0.1);
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

TEST(TweenLifetimeTest, KillAndCompleteFromItsOwnCallbacks) {
  Engine e;
  float v = 0, w = 0;
  int completed = 0, updates = 0;
  // Declared before it is assigned so that the lambda can capture the handle by reference. By the
  // time a step runs the callback, the handle is filled in.
  Tween self;
  self = FloatTo(&v, 1, 1).SetEase(Ease::Linear).OnUpdate([&] {
    if (++updates == 2) self.Kill();
  });
  Tween other;
  // Completing from within the update jumps to the end value, and OnComplete must still fire just
  // once.
  other = FloatTo(&w, 1, 1).SetEase(Ease::Linear).OnUpdate([&] { other.Complete(); }).OnComplete([&] { completed++; });
  for (int i = 0; i < 6; ++i) e.Step(0.25);
  EXPECT_EQ(updates, 2);
  // The second update is at elapsed 0.25 and writes the value before calling back, so the kill
  // leaves 0.25 in place.
  EXPECT_FLOAT_EQ(v, 0.25f);
  EXPECT_EQ(w, 1);
  EXPECT_EQ(completed, 1);
}

TEST(TweenLifetimeTest, EachEngineHasItsOwnManager) {
  float v = 0;
  Tween stale;
  {
    Engine first;
    stale = FloatTo(&v, 1, 1);
    EXPECT_TRUE(stale.IsActive());
  }
  EXPECT_EQ(Tweens::Find(), nullptr) << "no engine, no manager";
  EXPECT_FALSE(stale.IsActive());
  Engine second;
  EXPECT_EQ(Tweens::Current().ActiveCount(), 0u);
  // A handle from the first engine must not come alive in the second, and killing it is harmless.
  EXPECT_FALSE(stale.IsActive());
  stale.Kill();
  Tween fresh = FloatTo(&v, 1, 1);
  EXPECT_TRUE(fresh.IsActive());
  EXPECT_EQ(Tweens::Current().ActiveCount(), 1u);
}

TEST(TweenLifetimeTest, RotationTurnsThroughFromTheStoredAngle) {
  Engine e;
  GameObject& obj = GameObject::Create("note");
  // Raises the cap on a single step so that each half second counts in full.
  e.GetClock().SetMaximumDeltaTime(10);
  obj.SetLocalRotation(-10);
  Tweens::RotateLocal(obj, 340, 1).SetEase(Ease::Linear);
  e.Step(0.5);
  e.Step(0.5);
  // Halfway from -10 to 340 is -10 + 350 / 2 = 165. The angle is not wrapped: the short way round
  // would be a turn of only 10 degrees.
  EXPECT_FLOAT_EQ(obj.LocalRotation(), 165);
  e.Step(0.5);
  EXPECT_FLOAT_EQ(obj.LocalRotation(), 340);
}

TEST(TweenLifetimeTest, ALinkedObjectDestroyedByTheTweensOwnCallbackEndsItThere) {
  // A tween destroying its object on its last update, and a sequence whose first callback does
  // so within one long frame: nothing after the destruction runs.
  for (bool sequence : {false, true}) {
    SCOPED_TRACE(sequence ? "sequence" : "tween");
    Engine e;
    e.GetClock().SetMaximumDeltaTime(10);
    GameObject& obj = GameObject::Create("o");
    std::vector<std::string> log;
    float v = 0;
    Tween t;
    if (sequence) {
      Sequence s = Tweens::NewSequence();
      s.AppendInterval(0.5f)
          .AppendCallback([&] {
            log.push_back("first");
            Destroy(&obj);
          })
          .Append(FloatTo(&v, 1, 1))
          .AppendCallback([&] { log.push_back("second"); });
      t = s;
    } else {
      t = FloatTo(&v, 1, 1).OnUpdate([&] {
        // True only on the last update, when the value has reached its end; OnComplete would come
        // next if the link did not end the tween.
        if (v == 1) {
          log.push_back("last update");
          Destroy(&obj);
        }
      });
    }
    t.LinkTo(&obj).OnComplete([&] { log.push_back("complete"); });
    // The first step only starts the timeline. The next one, of 2 s, passes the callback at 0.5
    // and the end at 1.5 in a single update.
    e.Step(0.1);
    e.Step(2);
    EXPECT_EQ(log, (std::vector<std::string>{sequence ? "first" : "last update"}));
    EXPECT_FALSE(t.IsActive());
    if (sequence) {
      // The appended tween was due within the same frame, but the destruction came before it and
      // it never wrote.
      EXPECT_EQ(v, 0);
    }
  }
}
