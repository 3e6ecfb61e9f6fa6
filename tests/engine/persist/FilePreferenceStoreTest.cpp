#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "TempDir.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/persist/FilePreferenceStore.h"
#include "engine/persist/JsonValue.h"
#include "engine/services/Services.h"

using engine::FilePreferenceStore;
using engine::LogLevel;
using testsupport::ReadFileText;
using testsupport::TempDir;
using testsupport::WriteFileText;

namespace {
int CountEntries(const std::filesystem::path& dir, const std::string& prefix) {
  int n = 0;
  for (auto& e : std::filesystem::directory_iterator(dir))
    if (e.path().filename().string().rfind(prefix, 0) == 0) ++n;
  return n;
}
}  // namespace

TEST(FilePreferenceStore, FlushWritesAnObjectOfStringsAndKeepsTheOldFile) {
  TempDir dir;
  {
    FilePreferenceStore store(dir.Path());
    EXPECT_EQ(store.GetString("progress"), "");
    store.SetString("progress", R"({"level":1})");
    store.SetString("name", "Ёж");
    ASSERT_TRUE(store.Flush());
    EXPECT_EQ(ReadFileText(dir / "prefs.json"), R"({"name":"Ёж","progress":"{\"level\":1}"})");
    EXPECT_FALSE(std::filesystem::exists(dir / "prefs.json.tmp"));

    store.SetString("progress", R"({"level":2})");
    ASSERT_TRUE(store.Flush());
    EXPECT_EQ(ReadFileText(dir / "prefs.json.bak"), R"({"name":"Ёж","progress":"{\"level\":1}"})");
  }
  FilePreferenceStore again(dir.Path());
  EXPECT_EQ(again.GetString("progress"), R"({"level":2})");
  EXPECT_EQ(again.GetString("name"), "Ёж");
}

TEST(FilePreferenceStore, UnreadableFilesAreMovedAsideAndTheBackupTried) {
  engine::Engine e;  // services are installed on the running engine
  const std::string good = R"({"progress":"from-bak"})";
  struct Case {
    const char* name;
    const char* main;  // nullptr: no file
    const char* bak;
    std::string expected;
    int corruptMain, corruptBak;
  } cases[] = {
      {"garbage main, good backup", "{\"progress\":", good.c_str(), "from-bak", 1, 0},
      {"main not an object, good backup", "[1,2]", good.c_str(), "from-bak", 1, 0},
      {"garbage main, no backup", "\x01\x02", nullptr, "", 1, 0},
      {"both unreadable", "{", "nope", "", 1, 1},
      {"main missing, good backup", nullptr, good.c_str(), "from-bak", 0, 0},
      {"good main wins", R"({"progress":"main"})", good.c_str(), "main", 0, 0},
      // Read in part: what is a text is used, and the whole file is kept before a flush drops the rest.
      {"main with a value not a text", R"({"progress":"main","old":{"level":3}})", good.c_str(), "main", 1, 0},
      {"main missing, backup in part", nullptr, R"({"progress":"from-bak","n":5})", "from-bak", 0, 1},
  };
  for (auto& c : cases) {
    TempDir dir;
    if (c.main) WriteFileText(dir / "prefs.json", c.main);
    if (c.bak) WriteFileText(dir / "prefs.json.bak", c.bak);
    engine::ManualWallClock clock;
    clock.Set(1'700'000'123);
    engine::ScopedServices services{{.clock = &clock}};
    engine::LogCapture log;
    FilePreferenceStore store(dir.Path());
    EXPECT_EQ(store.GetString("progress"), c.expected) << c.name;
    EXPECT_EQ(CountEntries(dir.Path(), "prefs.json.corrupt-1700000123"), c.corruptMain) << c.name;
    EXPECT_EQ(CountEntries(dir.Path(), "prefs.json.bak.corrupt-1700000123"), c.corruptBak) << c.name;
    if (c.corruptMain) {
      EXPECT_TRUE(log.Contains(LogLevel::Error, "unreadable")) << c.name;
      EXPECT_EQ(ReadFileText(dir / "prefs.json.corrupt-1700000123"), c.main) << c.name;
    }
    // The next flush writes a fresh file and leaves the kept copies alone.
    store.SetString("k", "v");
    ASSERT_TRUE(store.Flush()) << c.name;
    EXPECT_EQ(CountEntries(dir.Path(), "prefs.json.corrupt-"), c.corruptMain) << c.name;
    EXPECT_EQ(CountEntries(dir.Path(), "prefs.json.bak.corrupt-"), c.corruptBak) << c.name;
  }
}

TEST(FilePreferenceStore, SecondCorruptionInOneSecondGetsItsOwnName) {
  engine::Engine e;  // services are installed on the running engine
  TempDir dir;
  engine::ManualWallClock clock;
  engine::ScopedServices services{{.clock = &clock}};
  engine::LogCapture log;
  WriteFileText(dir / "prefs.json", "first");
  { FilePreferenceStore a(dir.Path()); }
  WriteFileText(dir / "prefs.json", "second");
  { FilePreferenceStore b(dir.Path()); }
  EXPECT_EQ(ReadFileText(dir / "prefs.json.corrupt-1800000000"), "first");
  EXPECT_EQ(ReadFileText(dir / "prefs.json.corrupt-1800000000-1"), "second");
}

TEST(FilePreferenceStore, FailedFlushIsReportedAndKeepsValues) {
  TempDir dir;
  WriteFileText(dir / "file", "not a directory");
  engine::LogCapture log;
  FilePreferenceStore store(dir / "file" / "data");
  store.SetString("progress", "x");
  EXPECT_FALSE(store.Flush());
  EXPECT_TRUE(log.Contains(LogLevel::Error, "flush failed"));
  EXPECT_EQ(store.GetString("progress"), "x");

  if (::geteuid() != 0) {  // root writes into read-only directories anyway
    TempDir ro;
    FilePreferenceStore roStore(ro.Path());
    roStore.SetString("progress", "y");
    std::filesystem::permissions(ro.Path(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    log.Clear();
    EXPECT_FALSE(roStore.Flush());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "flush failed"));
    EXPECT_EQ(roStore.GetString("progress"), "y");
  }
}

TEST(FilePreferenceStore, KeepAsideWritesADatedCopy) {
  engine::Engine e;  // services are installed on the running engine
  TempDir dir;
  engine::ManualWallClock clock;
  clock.Set(1'700'000'000);
  engine::ScopedServices services{{.clock = &clock}};
  engine::LogCapture log;
  FilePreferenceStore store(dir.Path());
  ASSERT_TRUE(store.KeepAside("progress", "{broken"));
  ASSERT_TRUE(store.KeepAside("../progress", "again"));
  EXPECT_EQ(ReadFileText(dir / "progress.unreadable-1700000000.txt"), "{broken");
  EXPECT_EQ(ReadFileText(dir / "___progress.unreadable-1700000000.txt"), "again");
}

// A flush cut short at any step (the process killed there) leaves a prefs.json that reads as
// either the old or the new values.
TEST(FilePreferenceStore, FlushKilledAtAnyStepLeavesAReadableFile) {
  using Step = FilePreferenceStore::FlushStep;
  struct Case {
    Step step;
    const char* expected;
  } cases[] = {{Step::TempWritten, "old"}, {Step::BackupKept, "old"}, {Step::Renamed, "new"}};
  for (auto& c : cases) {
    TempDir dir;
    {
      FilePreferenceStore store(dir.Path());
      store.SetString("progress", "old");
      ASSERT_TRUE(store.Flush());
    }
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      FilePreferenceStore store(dir.Path());
      store.SetString("progress", "new");
      store.SetFlushStepObserver([&](Step s) {
        if (s == c.step) ::raise(SIGKILL);
      });
      store.Flush();
      ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    auto doc = engine::ParseJson(ReadFileText(dir / "prefs.json"));
    ASSERT_TRUE(doc && doc->IsObject());
    EXPECT_EQ(doc->Find("progress")->Text(), c.expected);
    engine::LogCapture log;
    FilePreferenceStore after(dir.Path());
    EXPECT_EQ(after.GetString("progress"), c.expected);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
  }
}
