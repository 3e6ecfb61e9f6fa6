/*
 * Checks the delayed calls that components schedule with Invoke and that fire as the engine is
 * stepped: the frame they land in, cancelling, the owner's destruction and the order within one
 * frame. Caller records the method and the frame number together, so one string comparison covers
 * both. Steps of 0.25 s add up exactly in binary floating point, which keeps rounding out of the
 * expected frames.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/GameObject.h"

using namespace engine;

namespace {
class Caller : public Component {
 public:
  void A() { fired.push_back("A@" + std::to_string(Engine::Current().Frame().frame)); }
  void B() { fired.push_back("B@" + std::to_string(Engine::Current().Frame().frame)); }
  std::vector<std::string> fired;
};
}  // namespace

TEST(InvokeTest, FireFrameTable) {
  struct Case {
    const char* name;
    double delay;
    int zeroScaleFrames;
    bool deactivate;
    std::string expected;  // first firing, or "" for none within 200 frames
  };
  // dt 0.25: 1 s is 4 frames.
  const Case cases[] = {
      {"delay 0 fires next frame", 0, 0, false, "A@1"},
      {"1 s", 1, 0, false, "A@4"},
      {"1 s with 1 s at scale 0", 1, 4, false, "A@8"},
      {"owner deactivated still fires", 1, 0, true, "A@4"},
  };
  for (const Case& c : cases) {
    Engine e;
    auto& go = GameObject::Create("c");
    auto& k = go.AddComponent<Caller>();
    if (c.zeroScaleFrames) e.SetTimeScale(0);
    k.Invoke(&Caller::A, "A", c.delay);
    EXPECT_TRUE(k.fired.empty()) << c.name;  // never inside the scheduling call
    if (c.deactivate) go.SetActive(false);
    // The cap of 200 frames turns a call that never fires into a failed assertion instead of an
    // endless loop.
    for (int f = 1; f <= 200 && k.fired.empty(); ++f) {
      e.Step(0.25);
      // With four frames at scale 0, scaled time starts moving in frame 5, so a 1 s delay runs out
      // in frame 8.
      if (f == c.zeroScaleFrames) e.SetTimeScale(1);
    }
    ASSERT_FALSE(k.fired.empty()) << c.name;
    EXPECT_EQ(k.fired[0], c.expected) << c.name;
  }
}

TEST(InvokeTest, DestroyedOwnerNeverFiresAndDuplicatesBothFire) {
  Engine e;
  auto& go = GameObject::Create("c");
  auto& k = go.AddComponent<Caller>();
  k.Invoke(&Caller::A, "A", 0.5);
  k.Invoke(&Caller::A, "A", 0.5);
  k.Invoke(&Caller::B, "B", 0.25);
  e.StepFrames(2, 0.25);
  // A second Invoke with the same name adds a call and does not replace the first, hence two
  // entries for A in frame 2.
  EXPECT_EQ(k.fired, (std::vector<std::string>{"B@1", "A@2", "A@2"}));
  auto& go2 = GameObject::Create("d");
  auto& k2 = go2.AddComponent<Caller>();
  k2.Invoke(&Caller::A, "A", 0.25);
  Destroy(&go2);
  EXPECT_FALSE(k2.IsInvoking("A")) << "cancelled at once";
  e.StepFrames(4, 0.25);  // the freed owner is never called (the sanitizer build would see it)
  EXPECT_EQ(e.Calls().Count(), 0u);
  EXPECT_EQ(k.fired.size(), 3u);
}

TEST(InvokeTest, CancelByNameKeepsOthers) {
  Engine e;
  auto& k = GameObject::Create("c").AddComponent<Caller>();
  k.Invoke(&Caller::A, "A", 0.25);
  k.Invoke(&Caller::B, "B", 0.25);
  EXPECT_TRUE(k.IsInvoking("A"));
  k.CancelInvoke("A");
  EXPECT_FALSE(k.IsInvoking("A"));
  EXPECT_TRUE(k.IsInvoking("B"));
  e.Step(0.25);
  EXPECT_EQ(k.fired, (std::vector<std::string>{"B@1"}));
  k.Invoke(&Caller::A, "A", 1);
  // Without a name every pending call of the component goes; the eight frames below cover 2 s,
  // well past the 1 s delay.
  k.CancelInvoke();
  e.StepFrames(8, 0.25);
  EXPECT_EQ(k.fired.size(), 1u);
}

TEST(InvokeTest, CallsDueInOneFrameGoByDueTimeThenSchedulingOrder) {
  class Named : public Component {
   public:
    void Fire() { log->push_back(Owner().Name()); }
    std::vector<std::string>* log = nullptr;
  };
  Engine e;
  std::vector<std::string> log;
  auto make = [&](const char* name) -> Named& {
    auto& n = GameObject::Create(name).AddComponent<Named>();
    n.log = &log;
    return n;
  };
  Named &a = make("a"), &b = make("b"), &c = make("c");
  a.Invoke(&Named::Fire, "Fire", 0.2);
  b.Invoke(&Named::Fire, "Fire", 0.1);
  c.Invoke(&Named::Fire, "Fire", 0.2);
  e.Step(0.25);  // all three are due in this frame
  // b is due at 0.1 s and goes first; a and c tie at 0.2 s and keep the order in which they were
  // scheduled.
  EXPECT_EQ(log, (std::vector<std::string>{"b", "a", "c"}));
}
