/*
 * Checks when posted completions run. A Poster writes name@frame lines into the test's vector. The
 * exact list shows that a post made between frames runs in the next step, while one made during a
 * frame, or from inside a completion, waits for the frame after it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"

using namespace engine;

namespace {

// Posts from its Start and from its first Update, recording the frame each completion runs in.
class Poster : public Component {
 public:
  std::vector<std::string>* trace = nullptr;
  void Start() override { PostNamed("start"); }
  void Update() override {
    if (Engine::Current().Frame().frame == 1) PostNamed("update");
  }
  void PostNamed(std::string name) {
    // The closure takes copies of this pointer and the name, so it needs nothing from the
    // component when it runs.
    auto* t = trace;
    Engine::Current().Post([t, name] {
      t->push_back(name + "@" + std::to_string(Engine::Current().Frame().frame));
      if (name == "between") Engine::Current().Post([t] { t->push_back("nested@" + std::to_string(Engine::Current().Frame().frame)); });
    });
  }
};

TEST(PostTest, CompletionsRunInPhaseThreeOfTheFrameAfterThePost) {
  Engine e;
  std::vector<std::string> trace;
  auto& poster = GameObject::Create("Poster").AddComponent<Poster>();
  poster.trace = &trace;
  poster.PostNamed("before");  // before frame 1
  e.Step(1.0 / 60);
  EXPECT_EQ(trace, (std::vector<std::string>{"before@1"}));
  poster.PostNamed("between");
  e.Step(1.0 / 60);
  e.Step(1.0 / 60);
  EXPECT_EQ(trace, (std::vector<std::string>{"before@1", "start@2", "update@2", "between@2", "nested@3"}));
}

}  // namespace
