#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "CodeBase/Progress/SaveLoadServive.h"
#include "TempDir.h"
#include "engine/Log.h"
#include "engine/persist/FilePreferenceStore.h"
#include "engine/persist/JsonValue.h"

using engine::FilePreferenceStore;
using Step = FilePreferenceStore::FlushStep;

// A child process saves again and again (money = save number) and is killed in the middle of
// save n, at each step of the flush. The next run must read a whole record: the last one that
// was completely written.
TEST(SaveKilled, KilledDuringRepeatedSavesLeavesAReadableRecord) {
  struct Case {
    int killedSave;
    Step step;
    int expectedMoney;  // 0: the first save never completed, so the record is new
  } cases[] = {
      {1, Step::TempWritten, 0}, {1, Step::BackupKept, 0}, {1, Step::Renamed, 1},
      {2, Step::TempWritten, 1}, {4, Step::BackupKept, 3}, {5, Step::Renamed, 5},
  };
  for (auto& c : cases) {
    testsupport::TempDir dir;
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      auto store = std::make_shared<FilePreferenceStore>(dir.Path());
      int save = 0;
      store->SetFlushStepObserver([&](Step s) {
        if (save == c.killedSave && s == c.step) ::raise(SIGKILL);
      });
      CodeBase::SaveLoadServive service(*store);
      service.LoadProgress();
      for (save = 1; save <= 10; ++save) {
        service.Progress()->moneyCount = save;
        service.Save();
      }
      ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << c.killedSave;

    if (c.expectedMoney > 0) {
      auto doc = engine::ParseJson(testsupport::ReadFileText(dir / "prefs.json"));
      ASSERT_TRUE(doc && doc->IsObject() && doc->Find("progress")) << c.killedSave;
    }
    engine::LogCapture log;
    FilePreferenceStore store(dir.Path());
    CodeBase::SaveLoadServive service(store);
    service.LoadProgress();
    EXPECT_EQ(service.Progress()->moneyCount, c.expectedMoney) << c.killedSave;
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0) << c.killedSave;
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0) << c.killedSave;
  }
}
