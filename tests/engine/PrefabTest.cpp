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

  t.Clear();
  auto& hidden = GameObject::Create("hidden");
  hidden.SetActive(false);
  Instantiate<Holder>(p, &hidden);
  EXPECT_TRUE(t.lines.empty());
  hidden.SetActive(true);
  EXPECT_EQ(t.lines, (std::vector<std::string>{"item.Awake", "item.OnEnable"}));
}
