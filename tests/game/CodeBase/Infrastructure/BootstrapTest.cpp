/*
 * Takes the game's root object through start-up, pausing and shutdown on a real engine, with
 * in-memory preferences, a manual clock and a fake notification service. SetUp registers a Startup
 * scene that builds the root and a Home scene that notes whether progress is ready; a test may
 * register Startup again with its own builder before loading it. Loading Startup only creates the
 * objects. The next step makes the root the shared instance, reads progress and begins loading
 * Home, after which tests queue pause changes and count flushes and reminders.
 */
#include <gtest/gtest.h>

#include "CodeBase/Infrastructure/AudioPooler.h"
#include "CodeBase/Infrastructure/Bootstrap.h"
#include "CodeBase/Infrastructure/NotificationSender.h"
#include "CodeBase/Infrastructure/SceneLoader.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/persist/MemoryPreferenceStore.h"
#include "engine/services/Services.h"
#include "fakes/FakeNotificationService.h"

using CodeBase::Bootstrap;

namespace {

class BootstrapTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::PreferenceStore::SetShared(store);
    engine::Services::SetNotifications(&notifications);
    engine::Services::SetClock(&wall);
    e.Scenes().Register("Startup", [this] { BuildRoot(); });
    e.Scenes().Register("Home", [this] {
      engine::GameObject::Create("Room");
      // What the home scene's controller relies on when it is built.
      Bootstrap* root = Bootstrap::Instance();
      // Recorded while Home is being built, because a check made after the steps could not tell
      // whether progress came before or after the scene. Each pointer is tested first, so a
      // missing root gives false and not a crash.
      progressReadyAtHome = root && root->SaveLoadServive() && root->SaveLoadServive()->Progress();
    });
  }

  // Wires the root by hand, with the loader and the optional sender as its children. No audio
  // pooler is set, so a root built here warns about the missing audio service on its first frame.
  Bootstrap& BuildRoot(bool withSender = true) {
    auto& root = engine::GameObject::Create("Bootstrap");
    auto& boot = root.AddComponent<Bootstrap>();
    auto& loader = engine::GameObject::Create("SceneLoader", &root).AddComponent<CodeBase::SceneLoader>();
    loader._gameplay = "Home";
    loader.preDelaySeconds = 0;
    boot._sceneLoader = &loader;
    if (withSender) {
      auto& sender = engine::GameObject::Create("NotificationSender", &root).AddComponent<CodeBase::NotificationSender>();
      boot._notificationSender = &sender;
    }
    return boot;
  }

  std::shared_ptr<engine::MemoryPreferenceStore> store = std::make_shared<engine::MemoryPreferenceStore>();
  testsupport::FakeNotificationService notifications;
  engine::ManualWallClock wall;
  // Declared after the store, the notifications and the clock, so it is destroyed before them and
  // they are still alive while the engine shuts down.
  engine::Engine e;
  bool progressReadyAtHome = false;
};

}  // namespace

TEST_F(BootstrapTest, FirstFrameLoadsProgressThenTheHomeScene) {
  // 77 differs from the 0 of fresh progress, so reading it back proves that the stored text was
  // used.
  store->SetString("progress", R"({"moneyCount":77})");
  ASSERT_TRUE(e.Scenes().LoadImmediately("Startup"));
  EXPECT_EQ(Bootstrap::Instance(), nullptr);  // set on the root's first frame, not at creation
  e.Step(1.0 / 60);
  Bootstrap* root = Bootstrap::Instance();
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->SaveLoadServive()->Progress()->moneyCount, 77);
  EXPECT_TRUE(root->SceneLoader()->IsLoading());
  e.StepFrames(5, 1.0 / 60);
  EXPECT_EQ(e.Scenes().ActiveScene(), "Home");
  EXPECT_TRUE(progressReadyAtHome);
  EXPECT_EQ(Bootstrap::Instance(), root);  // the root survived the change
  EXPECT_EQ(store->FlushCount(), 0);       // loading writes nothing
}

// Every pause change saves; only the first schedules the reminder, four hours ahead.
TEST_F(BootstrapTest, PauseHookSavesEveryTimeAndRemindsOnce) {
  wall.Set(1'750'000'000);
  ASSERT_TRUE(e.Scenes().LoadImmediately("Startup"));
  e.StepFrames(10, 1.0 / 60);
  Bootstrap* root = Bootstrap::Instance();
  ASSERT_NE(root, nullptr);
  int onSave = 0;
  auto sub = root->SaveLoadServive()->onSave.Subscribe([&] { ++onSave; });

  struct Row {
    bool paused;
    int flushes, reminders;
  } rows[] = {{true, 1, 1}, {false, 2, 1}, {true, 3, 1}, {false, 4, 1}};
  for (const Row& r : rows) {
    // The change is only queued here; the step after it delivers it, so the counts are read after
    // that step.
    e.QueueApplicationPause(r.paused);
    e.Step(1.0 / 60);
    EXPECT_EQ(store->FlushCount(), r.flushes) << r.paused;
    EXPECT_EQ(onSave, r.flushes) << r.paused;
    EXPECT_EQ(notifications.scheduled.size(), static_cast<std::size_t>(r.reminders)) << r.paused;
  }
  ASSERT_FALSE(notifications.scheduled.empty());
  // 14400 is four hours of 3600 s, counted from the fixed wall time set above.
  EXPECT_EQ(notifications.scheduled[0].fireTime, 1'750'000'000 + 14400);
  // rfind with position 0 matches at the start only, so this is a prefix test on the flushed text.
  // The count is 0 because this test stores no progress beforehand.
  EXPECT_EQ(store->FlushedString("progress").rfind("{\"moneyCount\":0,", 0), 0u);

  // Quitting while running raises the pause change first, so closing the window saves.
  e.Shutdown();
  // The last row left the game running with four flushes, and shutdown adds the fifth.
  EXPECT_EQ(store->FlushCount(), 5);
}

TEST_F(BootstrapTest, MissingNotificationSenderOnlySkipsTheReminder) {
  e.Scenes().Register("Startup", [this] { BuildRoot(false); });
  ASSERT_TRUE(e.Scenes().LoadImmediately("Startup"));
  e.StepFrames(3, 1.0 / 60);
  // Capture begins after the start-up frames, so only what the pause itself logs is counted.
  engine::LogCapture log;
  e.QueueApplicationPause(true);
  e.Step(1.0 / 60);
  EXPECT_EQ(store->FlushCount(), 1);
  EXPECT_TRUE(notifications.scheduled.empty());
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST_F(BootstrapTest, SecondRootRemovesItselfAndDoesNothingMore) {
  ASSERT_TRUE(e.Scenes().LoadImmediately("Startup"));
  e.Step(1.0 / 60);
  Bootstrap* first = Bootstrap::Instance();
  ASSERT_NE(first, nullptr);
  CodeBase::SaveLoadServive* service = first->SaveLoadServive();

  // A Ref turns false once its object is destroyed, so it can be tested after the step, where a
  // plain pointer would dangle.
  engine::Ref<Bootstrap> second = &BuildRoot();
  second->Owner().SetName("SecondRoot");
  engine::Ref<CodeBase::SceneLoader> secondLoader = second->_sceneLoader;
  engine::LogCapture log;
  e.Step(1.0 / 60);
  EXPECT_FALSE(second);  // its object is gone
  EXPECT_FALSE(secondLoader);
  EXPECT_EQ(Bootstrap::Instance(), first);
  EXPECT_EQ(first->SaveLoadServive(), service);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "already exists"));
  // Nothing else of the second root runs: no services of its own, no second load.
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
  e.StepFrames(10, 1.0 / 60);
  EXPECT_EQ(e.Scenes().ActiveScene(), "Home");
  EXPECT_EQ(e.Find("SecondRoot"), nullptr);
}

TEST_F(BootstrapTest, RootWithoutServicesWarnsAndGoesOn) {
  e.Scenes().Register("Startup", [] { engine::GameObject::Create("Bootstrap").AddComponent<Bootstrap>(); });
  ASSERT_TRUE(e.Scenes().LoadImmediately("Startup"));
  engine::LogCapture log;
  e.Step(1.0 / 60);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no scene loader set"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no audio service set"));
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
  e.QueueApplicationPause(true);
  e.Step(1.0 / 60);
  EXPECT_EQ(store->FlushCount(), 1);
}

TEST_F(BootstrapTest, FirstFrameStartsTheLoadingMusic) {
  e.Scenes().Register("Startup", [this] {
    Bootstrap& boot = BuildRoot();
    auto& pooler = engine::GameObject::Create("AudioPooler", &boot.Owner()).AddComponent<CodeBase::AudioPooler>();
    pooler._music = {{CodeBase::MusicType::Loading, "audio/loading.ogg", 1.0f}};
    boot._audioPooler = &pooler;
  });
  ASSERT_TRUE(e.Scenes().LoadImmediately("Startup"));
  // The clip loader warning is logged once per process, so an earlier test may have used it up.
  // The reset must come before the step that should log it.
  engine::Log::ResetOnce();
  engine::LogCapture log;
  e.Step(1.0 / 60);
  // Without a clip loader the pooler says why the track stays silent: it was asked for it.
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "AudioPooler: no clip loader"));
  EXPECT_FALSE(log.Contains(engine::LogLevel::Warning, "no audio service set"));
}
