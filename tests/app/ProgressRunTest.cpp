// The game binary run headless with a script: what a run leaves in the data directory.
#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <optional>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "FileFaults.h"
#include "Subprocess.h"
#include "TempDir.h"
#include "engine/persist/DataFolderLock.h"
#include "engine/persist/FilePreferenceStore.h"
#include "engine/persist/JsonValue.h"

namespace {

namespace fs = std::filesystem;

const char* kNewRecord =
    R"({"moneyCount":0,"coinsCount":0,"subscribersCount":0,"level":0,"selectedItems":[{"id":0,"category":0},{"id":0,"category":1},{"id":0,"category":2},{"id":0,"category":3},{"id":0,"category":4},{"id":0,"category":5},{"id":0,"category":6},{"id":0,"category":7},{"id":0,"category":8},{"id":0,"category":9},{"id":0,"category":10}],"purchasedItems":[{"id":0,"category":0},{"id":0,"category":1},{"id":0,"category":2},{"id":0,"category":3},{"id":0,"category":4},{"id":0,"category":5},{"id":0,"category":6},{"id":0,"category":7},{"id":0,"category":8},{"id":0,"category":9},{"id":0,"category":10}],"caughtFish":[]})";

class ProgressRun : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("blogger-progress-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    std::ofstream(dir_ / "run.txt") << "# start, let the home scene come in, go to the background, quit\n"
                                       "wait 2\npause\nquit\n";
  }
  void TearDown() override {
    if (!HasFailure()) fs::remove_all(dir_);
  }

  int Run() {
    auto r = testsupport::Run({BLOGGER_BINARY, "--headless", "--fixed-step", "0.016", "--data-dir",
                                   (dir_ / "D").string(), "--script", "run.txt"},
                                  dir_.string(), {"SDL_AUDIODRIVER=dummy"});
    lastErr_ = r.err;
    return r.exitCode;
  }
  std::string Stored() const {
    auto doc = engine::ParseJson(testsupport::ReadFileText(dir_ / "D" / "prefs.json"));
    if (!doc || !doc->IsObject() || !doc->Find("progress")) return "<unreadable>";
    return doc->Find("progress")->Text();
  }

  fs::path dir_;
  std::string lastErr_;
};

}  // namespace

TEST_F(ProgressRun, FirstRunStoresTheNewRecordAndTheNextReadsItBack) {
  ASSERT_EQ(Run(), 0) << lastErr_;
  EXPECT_EQ(Stored(), kNewRecord);
  EXPECT_EQ(lastErr_.find("[error]"), std::string::npos) << lastErr_;

  // A record from an earlier run is read and written back as it was.
  std::string earlier = kNewRecord;
  earlier.replace(earlier.find("\"moneyCount\":0"), 14, "\"moneyCount\":321");
  {
    engine::FilePreferenceStore store(dir_ / "D");
    store.SetString("progress", earlier);
    ASSERT_TRUE(store.Flush());
  }
  ASSERT_EQ(Run(), 0) << lastErr_;
  EXPECT_EQ(Stored(), earlier);
  EXPECT_EQ(lastErr_.find("[error]"), std::string::npos) << lastErr_;
}

// Damage never stops start-up: the game starts new and keeps the damaged text beside the store.
TEST_F(ProgressRun, DamagedSavesStartNewAndAreKeptAside) {
  struct Case {
    const char* name;
    std::string prefs;     // what prefs.json holds before the run
    const char* message;   // the error the run logs
    const char* keptFile;  // prefix of the file the damaged text lands in
    std::string kept;
  } cases[] = {
      {"damaged record", R"({"progress":"{\"level\":"})", "Saved progress is unreadable", "progress.unreadable-",
       R"({"level":)"},
      {"damaged store", R"({"progress":"{\"level\":)", "is unreadable", "prefs.json.corrupt-",
       R"({"progress":"{\"level\":)"},
  };
  for (auto& c : cases) {
    fs::remove_all(dir_ / "D");
    fs::create_directories(dir_ / "D");
    std::ofstream(dir_ / "D" / "prefs.json") << c.prefs;
    ASSERT_EQ(Run(), 0) << c.name << lastErr_;
    EXPECT_EQ(Stored(), kNewRecord) << c.name;
    EXPECT_NE(lastErr_.find(c.message), std::string::npos) << c.name << lastErr_;
    int kept = 0;
    for (auto& e : fs::directory_iterator(dir_ / "D"))
      if (e.path().filename().string().rfind(c.keptFile, 0) == 0) {
        ++kept;
        EXPECT_EQ(testsupport::ReadFileText(e.path()), c.kept) << c.name;
      }
    EXPECT_EQ(kept, 1) << c.name;
  }
}

// Killed at whatever moment it has reached in a run of many saves (every pause change saves),
// the game leaves a prefs.json that the next run reads without complaint.
TEST_F(ProgressRun, KilledDuringRepeatedSavesLeavesAReadableStore) {
  std::string script = "frames 2\n";
  for (int i = 0; i < 400; ++i) script += "pause\nresume\n";
  std::ofstream(dir_ / "saves.txt") << script;
  const fs::path data = dir_ / "D";
  // Kill once the first save is on disk, then once a backup exists (a later save).
  for (const char* waitFor : {"prefs.json", "prefs.json.bak"}) {
    testsupport::Subprocess child({BLOGGER_BINARY, "--headless", "--fixed-step", "0.016", "--data-dir",
                                       data.string(), "--script", "saves.txt"},
                                      dir_.string(), {"SDL_AUDIODRIVER=dummy"});
    ASSERT_TRUE(child.Started());
    std::error_code ec;
    for (long spins = 0; spins < 200'000'000 && !fs::exists(data / waitFor, ec); ++spins) {
    }
    ::kill(child.Pid(), SIGKILL);
    const int exitCode = child.Wait();
    EXPECT_TRUE(exitCode == 128 + SIGKILL || exitCode == 0) << exitCode;
    auto doc = engine::ParseJson(testsupport::ReadFileText(data / "prefs.json"));
    ASSERT_TRUE(doc && doc->IsObject() && doc->Find("progress")) << waitFor;
    EXPECT_EQ(doc->Find("progress")->Text(), kNewRecord) << waitFor;
  }
  ASSERT_EQ(Run(), 0) << lastErr_;
  EXPECT_EQ(lastErr_.find("[error]"), std::string::npos) << lastErr_;
  EXPECT_EQ(Stored(), kNewRecord);
}

// What the player is told when progress cannot be kept: the run ends 1 with the reason on
// stderr (once, however many saves fail), and the stored files stay as they were.
TEST_F(ProgressRun, RunsThatCannotKeepProgressEndOneAndLoseNothing) {
  const std::string sound = engine::FilePreferenceStore::Serialize({{"progress", kNewRecord}});
  const std::string damaged = R"({"progress":"{\"moneyCount\":77,\"level\":"})";
  struct Case {
    const char* name;
    std::string prefs;          // prefs.json (and its backup) before the run
    const char* tmpFolder;      // a folder planted at this name, else nullptr
    bool lockHeld;              // another game holds the data folder
    rlim_t fileSizeLimit;       // 0: none; else a disk this full for the whole run
    const char* message;        // on stderr
    int errorsNamingTheFlush;   // "[error] Preferences: flush failed" lines
  } cases[] = {
      {"a second game on the folder", sound, nullptr, true, 0, "is in use by another running game", 0},
      {"every save fails", sound, "prefs.json.tmp", false, 0, "the last save failed", 1},
      {"a damaged record that cannot be kept aside", damaged, nullptr, false, 16,
       "nothing will be saved in this run", 1},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path data = dir_ / "D";
    fs::remove_all(data);
    fs::create_directories(data);
    const std::string& prefs = c.prefs;
    testsupport::WriteFileText(data / "prefs.json", prefs);
    testsupport::WriteFileText(data / "prefs.json.bak", prefs);
    if (c.tmpFolder) fs::create_directory(data / c.tmpFolder);
    engine::DataFolderLock other;
    std::string error;
    if (c.lockHeld) {
      ASSERT_TRUE(other.Acquire(data, error)) << error;
    }
    int exitCode = 0;
    {
      std::optional<testsupport::FileSizeLimit> fullDisk;
      if (c.fileSizeLimit) fullDisk.emplace(c.fileSizeLimit);
      exitCode = Run();
    }
    EXPECT_EQ(exitCode, 1) << lastErr_;
    EXPECT_NE(lastErr_.find(c.message), std::string::npos) << lastErr_;
    int flushErrors = 0;
    for (std::size_t at = 0; (at = lastErr_.find("[error] Preferences: flush failed", at)) != std::string::npos; ++at)
      ++flushErrors;
    EXPECT_EQ(flushErrors, c.errorsNamingTheFlush) << lastErr_;
    EXPECT_EQ(testsupport::ReadFileText(data / "prefs.json"), prefs);
    EXPECT_EQ(testsupport::ReadFileText(data / "prefs.json.bak"), prefs);
    for (auto& e : fs::directory_iterator(data))
      EXPECT_EQ(e.path().filename().string().find(".unreadable-"), std::string::npos) << "no partial copy";
  }
}
