#include <gtest/gtest.h>

#include "CodeBase/Infrastructure/Bootstrap.h"
#include "CodeBase/Infrastructure/DataExtentionsJson.h"
#include "CodeBase/Infrastructure/GameData.h"
#include "CodeBase/Menu/UI_Controller.h"
#include "Scenes/SceneNames.h"
#include "TempDir.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/localisation/Localization.h"
#include "engine/persist/FilePreferenceStore.h"
#include "engine/persist/JsonValue.h"
#include "engine/services/Services.h"
#include "engine/ui/CanvasGroup.h"

namespace {

const char* kNewRecord =
    R"({"moneyCount":0,"coinsCount":0,"subscribersCount":0,"level":0,"selectedItems":[{"id":0,"category":0},{"id":0,"category":1},{"id":0,"category":2},{"id":0,"category":3},{"id":0,"category":4},{"id":0,"category":5},{"id":0,"category":6},{"id":0,"category":7},{"id":0,"category":8},{"id":0,"category":9},{"id":0,"category":10}],"purchasedItems":[{"id":0,"category":0},{"id":0,"category":1},{"id":0,"category":2},{"id":0,"category":3},{"id":0,"category":4},{"id":0,"category":5},{"id":0,"category":6},{"id":0,"category":7},{"id":0,"category":8},{"id":0,"category":9},{"id":0,"category":10}],"caughtFish":[]})";

std::string StoredProgress(const std::filesystem::path& dir) {
  auto doc = engine::ParseJson(testsupport::ReadFileText(dir / "prefs.json"));
  if (!doc || !doc->IsObject() || !doc->Find("progress")) return "<unreadable>";
  return doc->Find("progress")->Text();
}

// One run of the game as the binary runs it with a fixed step of 0.016 s and a data directory:
// start, wait 2 s, pause, quit. Returns the money the run found in the loaded record.
int RunOnce(const std::filesystem::path& dataDir, int setMoney = -1) {
  engine::ManualWallClock wall;  // names kept-aside files
  int loadedMoney = -1;
  {
    engine::Engine e;
    engine::Services::SetClock(&wall);
    engine::PreferenceStore::SetShared(std::make_shared<engine::FilePreferenceStore>(dataDir));
    Scenes::RegisterAll();
    EXPECT_TRUE(CodeBase::LoadGameData(CodeBase::DefaultDataDirectory()).empty());
    EXPECT_TRUE(e.Scenes().LoadImmediately(Scenes::kStartup));
    while (e.Frame().realNow < 2.0) e.Step(0.016);
    EXPECT_EQ(e.Scenes().ActiveScene(), Scenes::kHome);
    EXPECT_NE(e.Find("UI"), nullptr);
    EXPECT_NE(e.Find("World/Camera"), nullptr);
    auto* curtain = e.Find("LoadingCurtain/Curtain");
    EXPECT_TRUE(curtain && !curtain->ActiveInHierarchy());
    CodeBase::Bootstrap* root = CodeBase::Bootstrap::Instance();
    EXPECT_NE(root, nullptr);
    EXPECT_NE(root ? root->GlobalConfigs() : nullptr, nullptr);
    if (root) {
      loadedMoney = root->SaveLoadServive()->Progress()->moneyCount;
      // The header writes the live money into the record at every save.
      if (setMoney >= 0)
        if (engine::GameObject* scene = e.Find("SceneController"))
          scene->GetComponent<CodeBase::UI_Controller>()->Money()->SetValue(setMoney);
    }
    e.QueueApplicationPause(true);
    e.Step(0.016);
    e.Shutdown();
  }
  return loadedMoney;
}

}  // namespace

// Also every localised label of the scenes finds its text in the shipped locales.
TEST(StartupFlow, ShippedScenesAssembleWithoutMissingReferences) {
  engine::Engine e;
  engine::Localization locales;
  engine::Localization::SetShared(&locales);
  struct Restore {
    ~Restore() { engine::Localization::SetShared(nullptr); }
  } restore;
  std::vector<std::string> errors;
  ASSERT_TRUE(locales.LoadDirectory(std::string(BLOGGER_ASSETS_DIR) + "/locales", &errors));
  locales.SetSelectedLocale("en");
  Scenes::RegisterAll();
  ASSERT_TRUE(CodeBase::LoadGameData(CodeBase::DefaultDataDirectory()).empty());
  engine::LogCapture log;
  EXPECT_EQ(e.Scenes().AssembleAllForCheck(), 3);
  EXPECT_EQ(e.Scenes().MissingReferences(), 0);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
  EXPECT_TRUE(e.Roots().empty()) << "the check leaves nothing behind";
}

// A first run leaves exactly the new record under "progress"; the next run reads it back.
TEST(StartupFlow, FirstRunStoresTheNewRecordAndTheNextReadsIt) {
  testsupport::TempDir dir;
  engine::LogCapture log;
  EXPECT_EQ(RunOnce(dir.Path()), 0);
  EXPECT_EQ(StoredProgress(dir.Path()), kNewRecord);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);

  EXPECT_EQ(RunOnce(dir.Path(), 250), 0);
  EXPECT_EQ(RunOnce(dir.Path()), 250);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

// A damaged save never stops start-up: the game starts new and keeps the text aside.
TEST(StartupFlow, DamagedSaveStartsNewAndIsKeptAside) {
  testsupport::TempDir dir;
  {
    engine::FilePreferenceStore store(dir.Path());
    store.SetString("progress", "{\"moneyCount\":12,");
    ASSERT_TRUE(store.Flush());
  }
  engine::LogCapture log;
  EXPECT_EQ(RunOnce(dir.Path()), 0);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Saved progress is unreadable"));
  EXPECT_EQ(StoredProgress(dir.Path()), kNewRecord);
  int kept = 0;
  for (auto& entry : std::filesystem::directory_iterator(dir.Path()))
    if (entry.path().filename() == "progress.unreadable-1800000000.txt") {
      ++kept;
      EXPECT_EQ(testsupport::ReadFileText(entry.path()), "{\"moneyCount\":12,");
    }
  EXPECT_EQ(kept, 1);
}
