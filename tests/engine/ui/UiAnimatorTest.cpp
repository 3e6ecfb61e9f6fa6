// Keyframed interface animation: triggers, chained states, time domains, lifetime.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/assets/AssetLoader.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiAnimationAsset.h"
#include "engine/ui/UiAnimator.h"

using namespace engine;
using namespace engine::ui;

namespace {

// The unlock pop-up: hidden; "unlock" makes it appear, pulse once and go. Tangents equal to the
// slope between two keys make a straight line.
constexpr const char* kPopup = R"({"kind":"Animation/UiAnimation","states":[
  {"name":"Hidden","duration":0,"alpha":[{"time":0,"value":0}],"scale":[{"time":0,"value":0.5}]},
  {"name":"Appear","trigger":"unlock","duration":0.25,"next":"Pulse",
   "alpha":[{"time":0,"value":0,"outTangent":4},{"time":0.25,"value":1,"inTangent":4}],
   "scale":[{"time":0,"value":0.5,"outTangent":2},{"time":0.25,"value":1,"inTangent":2}],
   "positionY":[{"time":0,"value":-100,"outTangent":400},{"time":0.25,"value":0,"inTangent":400}]},
  {"name":"Pulse","duration":0.5,"next":"Go",
   "scale":[{"time":0,"value":1},{"time":0.25,"value":1.2},{"time":0.5,"value":1}]},
  {"name":"Go","duration":0.25,"next":"Hidden",
   "alpha":[{"time":0,"value":1,"outTangent":-4},{"time":0.25,"value":0,"inTangent":-4}],
   "rotation":[{"time":0,"value":0,"outTangent":40},{"time":0.25,"value":10,"inTangent":40}]}]})";

// Runs the JSON through the real loader, so a mistake in kPopup shows up as a load error or
// warning. The checks are EXPECT because ASSERT needs a function returning void; a missing asset
// gives null. The returned shared_ptr keeps the animation alive after the loader and its result
// are gone.
std::shared_ptr<const UiAnimation> Popup() {
  AssetLoader loader;
  auto r = loader.LoadTexts({{"Animations/UnlockPopup.json", kPopup}});
  EXPECT_TRUE(r.Ok()) << (r.errors.empty() ? "" : r.errors.front());
  EXPECT_TRUE(r.warnings.empty()) << (r.warnings.empty() ? "" : r.warnings.front());
  auto* asset = r.assets->Get<UiAnimationAsset>("Animations/UnlockPopup");
  return asset ? asset->animation : nullptr;
}

// One element with everything the pop-up animates: position, scale and rotation go to the object,
// alpha to its CanvasGroup. Engine is a member, so it exists before the constructor body creates
// the object.
struct PopupFixture : ::testing::Test {
  PopupFixture() {
    rect = &RectTransform::Create("Popup");
    group = &rect->Owner().AddComponent<CanvasGroup>();
    animator = &rect->Owner().AddComponent<UiAnimator>();
    animator->SetAnimation(Popup());
  }
  GameObject& Object() { return rect->Owner(); }

  Engine engine;
  RectTransform* rect = nullptr;
  CanvasGroup* group = nullptr;
  UiAnimator* animator = nullptr;
};

}  // namespace

TEST_F(PopupFixture, AnswersItsTriggerFrameByFrame) {
  // Expected values after one step of 0.125 s. Two steps make Appear's 0.25 s, four make Pulse's
  // 0.5 s. The frame that takes the trigger already plays: Appear stands at 0.125 s, so alpha is 4
  // * 0.125 = 0.5, scale 0.5 + 2 * 0.125 = 0.75 and y -100 + 400 * 0.125 = -50. Pulse's keys have
  // no tangents, so its curve is flat at the keys and passes 1.1 halfway to 1.2.
  struct Frame {
    const char* trigger;  // set before the frame
    const char* state;
    float alpha, scale, y, rotation;
  } frames[] = {
      {"", "Hidden", 0, 0.5f, 0, 0},
      {"unlock", "Appear", 0.5f, 0.75f, -50, 0},
      {"", "Pulse", 1, 1, 0, 0},  // Appear ended: its last frame, then the pulse's first
      {"", "Pulse", 1, 1.1f, 0, 0},
      {"", "Pulse", 1, 1.2f, 0, 0},
      {"unknown", "Pulse", 1, 1.1f, 0, 0},  // a trigger nobody answers changes nothing
      {"", "Go", 1, 1, 0, 0},
      {"", "Go", 0.5f, 1, 0, 5},
      {"", "Hidden", 0, 0.5f, 0, 10},  // Go's rotation stays: Hidden does not animate it
      {"", "Hidden", 0, 0.5f, 0, 10},
  };
  int n = 0;
  for (const Frame& f : frames) {
    ++n;
    if (*f.trigger) animator->SetTrigger(f.trigger);
    // 0.125 is exact in binary, so the steps add up to the state lengths without rounding and a
    // state ends on the expected frame.
    engine.Step(0.125);
    EXPECT_EQ(animator->CurrentState(), f.state) << "frame " << n;
    EXPECT_NEAR(group->Alpha(), f.alpha, 1e-5) << "frame " << n;
    EXPECT_NEAR(Object().LocalScale().x, f.scale, 1e-5) << "frame " << n;
    EXPECT_NEAR(Object().LocalScale().y, f.scale, 1e-5) << "frame " << n;
    EXPECT_NEAR(rect->AnchoredPosition().y, f.y, 1e-3) << "frame " << n;
    EXPECT_NEAR(Object().LocalRotation(), f.rotation, 1e-4) << "frame " << n;
  }
}

TEST_F(PopupFixture, TriggersCountOnceAndALongFrameRunsTheWholeChain) {
  engine.Step(0.125);
  animator->SetTrigger("unlock");
  animator->SetTrigger("unlock");
  engine.Step(0.125);
  EXPECT_EQ(animator->CurrentState(), "Appear");
  // Appear reaches 0.25 s and hands over to Pulse. Had the second SetTrigger stayed pending, this
  // step would have started Appear again.
  engine.Step(0.125);
  EXPECT_EQ(animator->CurrentState(), "Pulse") << "the second trigger started nothing";

  // A trigger set and reset before the frame is gone.
  animator->SetTrigger("unlock");
  animator->ResetTrigger("unlock");
  engine.Step(0.125);
  EXPECT_EQ(animator->CurrentState(), "Pulse");

  // A trigger restarts a state mid-play; one frame of a whole second then runs Appear, Pulse and
  // Go to Hidden (the engine caps a frame at 1/3 s, so the animator is advanced directly).
  animator->SetTrigger("unlock");
  // The three lengths, 0.25 + 0.5 + 0.25, add up to exactly this second, so the chain arrives in
  // Hidden with no time left over.
  animator->Advance(1.0);
  EXPECT_EQ(animator->CurrentState(), "Hidden");
  EXPECT_NEAR(group->Alpha(), 0, 1e-6);
  // Only Go animates rotation, so 10 degrees shows that its last frame was applied although the
  // state began and ended within a single advance.
  EXPECT_NEAR(Object().LocalRotation(), 10, 1e-4);
  EXPECT_NEAR(Object().LocalScale().x, 0.5f, 1e-6);
}

TEST_F(PopupFixture, RunsInGameTimeOrRealTimeAsAsked) {
  GameObject& other = RectTransform::Create("RealTimePopup").Owner();
  CanvasGroup& otherGroup = other.AddComponent<CanvasGroup>();
  UiAnimator& real = other.AddComponent<UiAnimator>();
  real.domain = TimeDomain::Real;
  // Both animators play the same animation object, so the current state and its time have to be
  // kept per animator.
  real.SetAnimation(animator->Animation());

  engine.SetTimeScale(0);
  engine.Step(0.125);  // the scale takes effect from here
  animator->SetTrigger("unlock");
  real.SetTrigger("unlock");
  engine.Step(0.125);
  // Both took the trigger; only the real-time one moves while the game is stopped.
  EXPECT_EQ(animator->CurrentState(), "Appear");
  EXPECT_EQ(real.CurrentState(), "Appear");
  // A trigger is taken even in a frame of zero game time: the state changes, but it stands at its
  // first key, alpha 0. The real-time animator gets the full 0.125 s, hence alpha 4 * 0.125 = 0.5.
  EXPECT_NEAR(animator->StateTime(), 0, 1e-6);
  EXPECT_NEAR(group->Alpha(), 0, 1e-6);
  EXPECT_NEAR(real.StateTime(), 0.125f, 1e-6);
  EXPECT_NEAR(otherGroup.Alpha(), 0.5f, 1e-6);

  engine.SetTimeScale(1);
  // The game-time pop-up now plays its first 0.125 s of Appear, while the real-time one reaches
  // 0.25 s and moves on to Pulse.
  engine.Step(0.125);
  EXPECT_NEAR(group->Alpha(), 0.5f, 1e-6);
  EXPECT_EQ(real.CurrentState(), "Pulse");
}

TEST_F(PopupFixture, ShownAgainItStartsOverAndKeepsATriggerSetWhileHidden) {
  engine.Step(0.125);
  animator->SetTrigger("unlock");
  engine.Step(0.125);
  engine.Step(0.125);
  EXPECT_EQ(animator->CurrentState(), "Pulse");

  Object().SetActive(false);
  engine.Step(0.125);
  EXPECT_EQ(animator->CurrentState(), "Pulse") << "an inactive element does not move";
  animator->SetTrigger("unlock");
  Object().SetActive(true);
  // The restart happens within SetActive, before any step. It resets the state but keeps the
  // pending trigger, which the next step answers with its full 0.125 s.
  EXPECT_EQ(animator->CurrentState(), "Hidden");
  engine.Step(0.125);
  EXPECT_EQ(animator->CurrentState(), "Appear");
  EXPECT_NEAR(animator->StateTime(), 0.125f, 1e-6);
}

// The two states have no length and name each other as next, so following the chain uses up no
// time: without a bound, one advance would go from A to B and back forever. The plain object has
// neither a RectTransform nor a CanvasGroup, while both states animate position and alpha.
TEST(UiAnimator, ElementsWithoutTheAnimatedPartsWarnOnceAndStatesOfNoLengthCannotSpin) {
  Engine engine;
  auto animation = std::make_shared<UiAnimation>();
  UiAnimationState a, b;
  a.name = "A";
  a.duration = 0;
  a.next = "B";
  a.alpha = AnimationCurve::Linear(0, 0, 1, 1);
  a.positionX = AnimationCurve::Linear(0, 0, 1, 1);
  // The copy takes over the zero duration and both curves; only the name and the next state
  // differ.
  b = a;
  b.name = "B";
  b.next = "A";
  animation->states = {a, b};
  GameObject& plain = GameObject::Create("Plain");
  auto& animator = plain.AddComponent<UiAnimator>();
  animator.SetAnimation(animation);
  LogCapture log;
  engine.Step(0.125);
  engine.Step(0.125);
  // Two frames and two missing parts give two warnings, one for each part; warning again on each
  // frame would give four.
  EXPECT_EQ(log.Count(LogLevel::Warning), 2);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "UiAnimator on \"Plain\": no RectTransform to move"));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "UiAnimator on \"Plain\": no CanvasGroup to fade"));
  // Which of the two states it comes to rest in is left open; it only has to be in one.
  EXPECT_FALSE(animator.CurrentState().empty());
}

TEST(UiAnimationAsset, ProblemsNameFileAndField) {
  // The states text is the value of the "states" field, and line is the complete message, not a
  // fragment. The error flag picks the list to search and also decides whether the load may
  // succeed.
  struct Case {
    const char* states;
    const char* line;
    bool error;
  } cases[] = {
      {R"([])", "Pop.json: states: needs at least one state", true},
      {R"([{"duration":1}])", "Pop.json: states[0].name: missing", true},
      {R"([{"name":"A","next":"B"}])", R"(Pop.json: states[0].next: no state named "B")", true},
      {R"([{"name":"A","alpha":[{"time":0,"value":"x"}]}])",
       "Pop.json: states[0].alpha[0].value: expected a number, found string", true},
      {R"([{"name":"A"},{"name":"A"}])",
       R"(Pop.json: states[1].name: "A" is also an earlier state's name; a next reaches only that one)", false},
      {R"([{"name":"A","trigger":"t"},{"name":"B","trigger":"t"}])",
       R"(Pop.json: states[1].trigger: "t" already starts "A", so this state never answers it)", false},
      {R"([{"name":"A","duration":0,"loop":true}])",
       "Pop.json: states[0].loop: a state of no length cannot loop; it holds", false},
      {R"([{"name":"A","colour":1}])", "Pop.json: states[0].colour: unknown field", false},
  };
  for (const Case& c : cases) {
    LogCapture log;
    AssetLoader loader;
    // Wraps the case's array in an otherwise valid asset, so the states are the only source of
    // problems.
    auto r = loader.LoadTexts({{"Pop.json", std::string(R"({"kind":"Animation/UiAnimation","states":)") + c.states + "}"}});
    const auto& lines = c.error ? r.errors : r.warnings;
    EXPECT_NE(std::find(lines.begin(), lines.end(), c.line), lines.end()) << c.states;
    // A warning leaves the load successful; only errors make it fail.
    EXPECT_EQ(r.Ok(), !c.error) << c.states;
  }
}
