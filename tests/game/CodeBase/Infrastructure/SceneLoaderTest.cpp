#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CodeBase/Infrastructure/SceneLoader.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/CanvasGroup.h"

using CodeBase::SceneLoader;
using engine::ui::CanvasGroup;

namespace {

constexpr double kStep = 1.0 / 16;  // exact in binary, so fades land on round alphas

// Calls LoadGameplay on its first frame, as the service root does.
class FirstFrameLoad : public engine::Component {
 public:
  engine::Ref<SceneLoader> loader;
  void Start() override { loader->LoadGameplay(); }
};

struct Row {
  int frame;
  float alpha;
  bool shown;
  bool blocks;
  const char* scene;
};

class SceneLoaderTest : public ::testing::Test {
 protected:
  void Build(bool withCurtain, float preDelay = 0.5f, float fade = 0.25f, bool startOnFirstFrame = true) {
    auto& scenes = e.Scenes();
    scenes.Register("Startup", [=, this] {
      auto& root = engine::GameObject::Create("Loader");
      loader = &root.AddComponent<SceneLoader>();
      loader->_gameplay = "Home";
      loader->_forest = "Forest";
      loader->preDelaySeconds = preDelay;
      loader->fadeOutSeconds = fade;
      if (withCurtain) {
        auto& curtainObj = engine::GameObject::Create("Curtain", &root);
        curtain = &curtainObj.AddComponent<CanvasGroup>();
        curtain->SetAlpha(0.3f);
        curtainObj.SetActive(false);
        loader->_curtain = curtain;
      }
      if (startOnFirstFrame) engine::GameObject::Create("Starter").AddComponent<FirstFrameLoad>().loader = loader;
    });
    scenes.Register("Home", [] { engine::GameObject::Create("Room"); });
    scenes.Register("Forest", [] { engine::GameObject::Create("Woods"); });
    ASSERT_TRUE(scenes.LoadImmediately("Startup"));
  }

  Row Snapshot() {
    Row r{static_cast<int>(e.Frame().frame), 0, false, false, nullptr};
    if (CanvasGroup* c = curtain.Get()) {
      r.alpha = c->Alpha();
      r.shown = c->Owner().ActiveInHierarchy();
      r.blocks = c->blocksRaycasts;
    }
    r.scene = e.Scenes().ActiveScene().c_str();
    return r;
  }

  void ExpectFrames(const std::vector<Row>& rows, const char* label) {
    for (const Row& want : rows) {
      while (static_cast<int>(e.Frame().frame) < want.frame) e.Step(kStep);
      Row got = Snapshot();
      EXPECT_FLOAT_EQ(got.alpha, want.alpha) << label << " frame " << want.frame;
      EXPECT_EQ(got.shown, want.shown) << label << " frame " << want.frame;
      EXPECT_EQ(got.blocks, want.blocks) << label << " frame " << want.frame;
      EXPECT_STREQ(got.scene, want.scene) << label << " frame " << want.frame;
    }
  }

  engine::Engine e;
  engine::Ref<SceneLoader> loader;
  engine::Ref<CanvasGroup> curtain;
};

}  // namespace

// Defaults, both timelines, frame by frame.
TEST_F(SceneLoaderTest, BothTimelinesFrameByFrame) {
  {
    Build(true);
    const char* label = "defaults";
    // Covered from creation; the first frame's request waits 0.5 s of real time (frame 1 at
    // 1/16 s, due at 9/16 s), loads without fading in, swaps, waits a frame, fades out.
    ExpectFrames({{0, 1, true, true, "Startup"},
                  {8, 1, true, true, "Startup"},
                  {9, 1, true, true, "Startup"},    // load requested
                  {10, 1, true, true, "Home"},      // loaded, activated, swapped at frame end
                  {11, 1, true, true, "Home"},      // activation seen done
                  {12, 0.75f, true, true, "Home"},  // one frame later the fade-out starts
                  {13, 0.5f, true, true, "Home"},
                  {14, 0.25f, true, true, "Home"},
                  {15, 0, true, true, "Home"},
                  {16, 0, false, false, "Home"}},
                 label);
    EXPECT_FALSE(loader->IsLoading());
    EXPECT_FALSE(curtain->interactable);
    ASSERT_NE(e.Find("Loader"), nullptr);
    EXPECT_EQ(e.Find("Starter"), nullptr);  // the start-up scene went

    // A later load (map travel, between frames): no wait, fade in from 0, swap, fade out.
    e.StepFrames(4, kStep);  // frame 20
    loader->LoadForest();
    ExpectFrames({{20, 0.25f, true, true, "Home"},
                  {21, 0.5f, true, true, "Home"},
                  {22, 0.75f, true, true, "Home"},
                  {23, 1, true, true, "Home"},
                  {24, 1, true, true, "Home"},  // fade ended, load requested
                  {25, 1, true, true, "Forest"},
                  {26, 1, true, true, "Forest"},
                  {27, 0.75f, true, true, "Forest"},
                  {30, 0, true, true, "Forest"},
                  {31, 0, false, false, "Forest"}},
                 label);
    EXPECT_NE(e.Find("Woods"), nullptr);
    EXPECT_EQ(e.Find("Room"), nullptr);
  }
}

TEST_F(SceneLoaderTest, TimeScaleZeroChangesNeitherTimeline) {
  Build(true);
  e.SetTimeScale(0);
  ExpectFrames({{9, 1, true, true, "Startup"}, {10, 1, true, true, "Home"}, {12, 0.75f, true, true, "Home"},
                {16, 0, false, false, "Home"}},
               "scale 0");
  loader->LoadForest();
  ExpectFrames({{16, 0.25f, true, true, "Home"}, {19, 1, true, true, "Home"}, {21, 1, true, true, "Forest"},
                {23, 0.75f, true, true, "Forest"}, {27, 0, false, false, "Forest"}},
               "scale 0");
}

TEST_F(SceneLoaderTest, ZeroDelayAndZeroFade) {
  Build(true, 0.0f, 0.0f);
  // Frame 1: the request loads at once; the curtain jumps to opaque and stays until one frame
  // after the activation, then it is hidden.
  ExpectFrames({{1, 1, true, true, "Startup"},
                {2, 1, true, true, "Home"},
                {3, 1, true, true, "Home"},
                {4, 0, false, false, "Home"}},
               "first");
  loader->LoadGameplay();  // the scene that is shown loads again from scratch
  EXPECT_FLOAT_EQ(curtain->Alpha(), 1);
  EXPECT_TRUE(curtain->Owner().ActiveInHierarchy());
  engine::Ref<engine::GameObject> roomBefore = e.Find("Room");
  ExpectFrames({{5, 1, true, true, "Home"}}, "again");
  EXPECT_TRUE(roomBefore);
  ExpectFrames({{6, 1, true, true, "Home"}}, "again");
  EXPECT_FALSE(roomBefore);
  EXPECT_NE(e.Find("Room"), nullptr);
  ExpectFrames({{7, 1, true, true, "Home"}, {8, 0, false, false, "Home"}}, "again");
}

TEST_F(SceneLoaderTest, OpaqueCurtainDoesNotFadeInAndLaterLoadsNeverWait) {
  Build(true, 0.5f, 0.25f);
  e.StepFrames(20, kStep);
  ASSERT_FALSE(loader->IsLoading());
  curtain->Owner().SetActive(true);
  curtain->SetAlpha(1);
  loader->LoadForest();
  // No fade-in, no pre-delay: the load is requested inside the call.
  ExpectFrames({{21, 1, true, true, "Home"}, {22, 1, true, true, "Forest"}, {24, 0.75f, true, true, "Forest"}},
               "opaque");
}

// A curtain left half-way fades in from where it stands, not from transparent.
TEST_F(SceneLoaderTest, FadeInStartsFromTheCurtainsAlpha) {
  Build(true, 0.5f, 0.25f);
  e.StepFrames(20, kStep);
  ASSERT_FALSE(loader->IsLoading());
  curtain->SetAlpha(0.5f);
  loader->LoadForest();
  ExpectFrames({{20, 0.625f, true, true, "Home"},
                {21, 0.75f, true, true, "Home"},
                {22, 0.875f, true, true, "Home"},
                {23, 1, true, true, "Home"},
                {25, 1, true, true, "Forest"}},
               "half");
}

TEST_F(SceneLoaderTest, MissingCurtainLoadsWithoutFades) {
  Build(false, 0.5f, 0.25f);
  engine::LogCapture log;
  e.StepFrames(10, kStep);
  EXPECT_EQ(e.Scenes().ActiveScene(), "Home");
  e.StepFrames(2, kStep);
  EXPECT_FALSE(loader->IsLoading());  // no fades: done right after the extra frame
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
}

TEST_F(SceneLoaderTest, FailedLoadKeepsTheSceneAndLiftsTheCurtain) {
  Build(true, 0.0f, 0.25f, false);
  loader->_forest = "Nowhere";
  engine::LogCapture log;
  e.StepFrames(2, kStep);
  curtain->SetAlpha(1);  // opaque from creation: no fade-in
  loader->LoadForest();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Scene 'Nowhere' could not be loaded"));
  ExpectFrames({{2, 0.75f, true, true, "Startup"}, {5, 0, true, true, "Startup"}, {6, 0, false, false, "Startup"}},
               "failed");
  EXPECT_NE(e.Find("Loader"), nullptr);
}

TEST_F(SceneLoaderTest, SecondRequestWhileLoadingIsRefused) {
  Build(true, 0.5f, 0.25f);
  e.StepFrames(3, kStep);
  ASSERT_TRUE(loader->IsLoading());
  engine::LogCapture log;
  loader->LoadForest();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Scene load of 'Forest' refused"));
  e.StepFrames(20, kStep);
  EXPECT_EQ(e.Scenes().ActiveScene(), "Home");
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST_F(SceneLoaderTest, InactiveOrDisabledLoaderIgnoresRequests) {
  Build(true, 0.0f, 0.25f, false);
  engine::LogCapture log;
  loader->SetEnabled(false);
  loader->LoadGameplay();
  EXPECT_FALSE(loader->IsLoading());
  loader->SetEnabled(true);
  loader->Owner().SetActive(false);
  loader->LoadForest();
  EXPECT_FALSE(loader->IsLoading());
  e.StepFrames(5, kStep);
  EXPECT_EQ(e.Scenes().ActiveScene(), "Startup");
  EXPECT_TRUE(log.Lines().empty());
}
