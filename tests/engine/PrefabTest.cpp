/*
 * Checks what Instantiate returns from a Prefab's build function and when the new components'
 * hooks run. The build function makes a fresh tree under the parent it is given, and Instantiate
 * picks the requested component from it. Awake and OnEnable run inside the call under an active
 * parent, and wait for activation under an inactive one.
 */
#include <gtest/gtest.h>

#include "TraceComponent.h"
#include "engine/Engine.h"
#include "engine/Prefab.h"

using namespace engine;

namespace {
class Holder : public Component {
 public:
  Ref<GameObject> inner;
  Ref<GameObject> outer;
};
}  // namespace

TEST(PrefabTest, CopiesPointIntoThemselvesAndShareOuterRefs) {
  Trace t;  // outlives the engine, whose teardown still traces
  Engine e;
  auto& shared = GameObject::Create("shared");
  Prefab p{"item", [&](GameObject* parent) -> GameObject& {
             auto& root = GameObject::Create("item", parent);
             auto& child = GameObject::Create("child", &root);
             auto& h = root.AddComponent<Holder>();
             // The child is made in this same call, so each copy's inner points into that copy;
             // the captured object below is one for both copies.
             h.inner = &child;
             h.outer = &shared;
             root.AddComponent<TraceComponent>(t, "item");
             return root;
           }};
  auto& activeParent = GameObject::Create("list");
  Holder* a = Instantiate<Holder>(p, &activeParent);
  EXPECT_EQ(t.lines, (std::vector<std::string>{"item.Awake", "item.OnEnable"}));  // inside the call
  Holder* b = Instantiate<Holder>(p, &activeParent);
  ASSERT_TRUE(a && b);
  EXPECT_NE(a->inner.Get(), b->inner.Get());
  EXPECT_EQ(a->inner->Parent(), &a->Owner());
  EXPECT_EQ(a->outer.Get(), &shared);
  EXPECT_EQ(b->outer.Get(), &shared);

  // Drops the earlier copies' lines, so the checks below see only the copy made under the inactive
  // parent.
  t.Clear();
  auto& hidden = GameObject::Create("hidden");
  hidden.SetActive(false);
  Instantiate<Holder>(p, &hidden);
  EXPECT_TRUE(t.lines.empty());
  hidden.SetActive(true);
  EXPECT_EQ(t.lines, (std::vector<std::string>{"item.Awake", "item.OnEnable"}));
}

TEST(PrefabTest, AWorldPlacedCopyStandsThereWhenItsHooksRun) {
  class Where : public Component {
   public:
    void Awake() override { atAwake = Owner().Position(); }
    void OnEnable() override { rotationAtEnable = Owner().Rotation(); }
    Vec3 atAwake{};
    float rotationAtEnable = 0;
  };
  Engine e;
  Prefab p{"fish", [](GameObject* parent) -> GameObject& {
             auto& root = GameObject::Create("fish", parent);
             root.AddComponent<Where>();
             return root;
           }};
  // The hooks store the pose they find, so the values match only if it is set before Awake and
  // OnEnable.
  Where* w = Instantiate<Where>(p, Vec3{3, 4, 0}, 30.0f);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->atAwake, (Vec3{3, 4, 0}));
  EXPECT_EQ(w->rotationAtEnable, 30.0f);
  EXPECT_EQ(w->Owner().Parent(), nullptr);
}
