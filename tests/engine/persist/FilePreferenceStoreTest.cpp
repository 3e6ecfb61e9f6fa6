/*
 * Drives FilePreferenceStore against real files: flushing, backup, recovery from damaged text and
 * faults of the file system. A store reads prefs.json when it is built, turns to prefs.json.bak if
 * that is missing or unreadable, and writes its values on Flush, so tests plant files first, build
 * the store and then inspect the folder. Names of files put aside carry the wall clock's second,
 * which is why tests that check them install a ManualWallClock on a live Engine. Kills and dropped
 * privileges happen in a child process, to spare the test runner.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sys/stat.h>

#include <csignal>
#include <map>
#include <optional>

#include "FileFaults.h"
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
// Matches at the start of the name only, so "prefs.json.corrupt-" does not count
// "prefs.json.bak.corrupt-" files, while a name with a further suffix such as "-1" is counted.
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
    // An empty folder is an ordinary first start: a key that was never set reads as an empty text.
    EXPECT_EQ(store.GetString("progress"), "");
    store.SetString("progress", R"({"level":1})");
    store.SetString("name", "Ёж");
    ASSERT_TRUE(store.Flush());
    // Keys come out sorted, "name" before "progress" although it was set later. The JSON value is
    // stored as a plain text, hence its escaped quotes.
    EXPECT_EQ(ReadFileText(dir / "prefs.json"), R"({"name":"Ёж","progress":"{\"level\":1}"})");
    EXPECT_FALSE(std::filesystem::exists(dir / "prefs.json.tmp"));

    store.SetString("progress", R"({"level":2})");
    ASSERT_TRUE(store.Flush());
    // The backup is one flush behind: it holds level 1 while prefs.json holds level 2.
    EXPECT_EQ(ReadFileText(dir / "prefs.json.bak"), R"({"name":"Ёж","progress":"{\"level\":1}"})");
  }
  // A second store on the same folder can know the values only from disk.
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
    // How many files are put aside for each name. A readable backup stays where it is, so its
    // count is 0 even when its values are used.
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
    // The services hold a pointer to the clock, so the clock is declared first and outlives them.
    engine::ScopedServices services{{.clock = &clock}};
    engine::LogCapture log;
    FilePreferenceStore store(dir.Path());
    EXPECT_EQ(store.GetString("progress"), c.expected) << c.name;
    // The full second is part of the prefix, which checks the date in the name as well as the
    // count.
    EXPECT_EQ(CountEntries(dir.Path(), "prefs.json.corrupt-1700000123"), c.corruptMain) << c.name;
    EXPECT_EQ(CountEntries(dir.Path(), "prefs.json.bak.corrupt-1700000123"), c.corruptBak) << c.name;
    if (c.corruptMain) {
      EXPECT_TRUE(log.Contains(LogLevel::Error, "unreadable")) << c.name;
      // The kept file must hold the original text byte for byte, since it is the only copy of what
      // the store could not read.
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
  // The clock is not set here and does not move, so both corruptions fall in the same second,
  // 1800000000, its starting value.
  engine::ScopedServices services{{.clock = &clock}};
  engine::LogCapture log;
  WriteFileText(dir / "prefs.json", "first");
  { FilePreferenceStore a(dir.Path()); }
  WriteFileText(dir / "prefs.json", "second");
  { FilePreferenceStore b(dir.Path()); }
  EXPECT_EQ(ReadFileText(dir / "prefs.json.corrupt-1800000000"), "first");
  // The second file gets "-1" added; reusing the first name would have overwritten "first".
  EXPECT_EQ(ReadFileText(dir / "prefs.json.corrupt-1800000000-1"), "second");
}

TEST(FilePreferenceStore, FailedFlushIsReportedAndKeepsValues) {
  TempDir dir;
  WriteFileText(dir / "file", "not a directory");
  engine::LogCapture log;
  // A regular file stands where the parent folder should be, so the data folder cannot be created,
  // whatever rights the user has.
  FilePreferenceStore store(dir / "file" / "data");
  store.SetString("progress", "x");
  EXPECT_FALSE(store.Flush());
  EXPECT_TRUE(log.Contains(LogLevel::Error, "flush failed"));
  // A failed flush drops nothing from memory, so play goes on with the values and a later flush
  // can try again.
  EXPECT_EQ(store.GetString("progress"), "x");

  if (::geteuid() != 0) {  // root writes into read-only directories anyway
    TempDir ro;
    FilePreferenceStore roStore(ro.Path());
    roStore.SetString("progress", "y");
    // The folder can still be entered and listed, but without write permission no temporary file
    // can be created in it.
    std::filesystem::permissions(ro.Path(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    // Drops the message of the first store, which would otherwise satisfy the check below.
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
  // Each of the three characters in "../" becomes an underscore, so a key cannot place its copy
  // outside the data folder.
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
  // Only the rename changes what prefs.json reads as. At BackupKept it must still be there with
  // "old", so the backup cannot be made by moving prefs.json away.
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
      // The child builds its own store from the flushed file. The observer kills it in the middle
      // of Flush, so what the parent then finds is exactly what had reached the folder by that
      // step.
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
    // Parsed directly before a store is opened, because a store would hide a broken prefs.json by
    // reading the backup.
    auto doc = engine::ParseJson(ReadFileText(dir / "prefs.json"));
    ASSERT_TRUE(doc && doc->IsObject());
    EXPECT_EQ(doc->Find("progress")->Text(), c.expected);
    engine::LogCapture log;
    FilePreferenceStore after(dir.Path());
    EXPECT_EQ(after.GetString("progress"), c.expected);
    // An error here would mean that the store had found something to put aside or could not read a
    // file.
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
  }
}

namespace {

// Every name in the folder with its content (or its kind), to show that nothing was renamed,
// created or overwritten.
std::map<std::string, std::string> Snapshot(const std::filesystem::path& dir) {
  std::map<std::string, std::string> out;
  for (auto& e : std::filesystem::directory_iterator(dir)) {
    // The kind is taken without following links, and only regular files are opened: reading a FIFO
    // with no writer would block the test.
    auto status = e.symlink_status();
    std::string what = std::filesystem::is_regular_file(status) ? ReadFileText(e.path())
                       : std::filesystem::is_directory(status) ? "<folder>"
                                                               : "<other>";
    out[e.path().filename().string()] = what;
  }
  return out;
}

const char* const kRecord = R"({"progress":"{\"moneyCount\":700,\"level\":3}"})";

}  // namespace

// Faults of the files around the store. Where the stored text cannot be read or kept aside,
// the store writes nothing in this run, so that no flush destroys what is there; where it can
// be kept aside, a copy is made and the game goes on.
TEST(FilePreferenceStore, StoredFileFaultsNeverCostTheStoredText) {
  // The limit of 16 bytes is below the texts to be kept aside: the record is 28 bytes long and the
  // partly read file 37. Such a copy cannot be completed, which must block the store and leave no
  // partial copy.
  struct Case {
    const char* name;
    std::function<void(const TempDir&)> setup;
    rlim_t fileSizeLimit;  // 0: none; else only while the store reads the files and keeps text aside
    bool otherUsersFiles;  // prefs.json and the backup are of mode 000 and out of reach
    bool keepAsideRecord;  // the game keeps the stored record aside as damaged
    bool blocked;
    const char* progress;
    int copiesAside;  // prefs.json.corrupt-* afterwards
  } cases[] = {
      {"record cannot be kept aside (full disk)",
       [](const TempDir& d) {
         WriteFileText(d / "prefs.json", kRecord);
         WriteFileText(d / "prefs.json.bak", kRecord);
       },
       16, false, true, true, R"({"moneyCount":700,"level":3})", 0},
      {"partly read file cannot be copied aside (full disk): no partial copy",
       [](const TempDir& d) { WriteFileText(d / "prefs.json", R"({"progress":"kept","old":{"level":3}})"); }, 16,
       false, false, true, "kept", 0},
      {"unreadable file and backup out of reach (permissions)",
       [](const TempDir& d) {
         WriteFileText(d / "prefs.json", kRecord);
         WriteFileText(d / "prefs.json.bak", kRecord);
       },
       0, true, false, true, "", 0},
      {"a FIFO in place of the file",
       [](const TempDir& d) {
         ::mkfifo((d / "prefs.json").c_str(), 0644);
         WriteFileText(d / "prefs.json.bak", kRecord);
       },
       0, false, false, true, R"({"moneyCount":700,"level":3})", 0},
      {"a folder in place of the file", [](const TempDir& d) { std::filesystem::create_directory(d / "prefs.json"); },
       0, false, false, true, "", 0},
      {"a folder in place of the backup",
       [](const TempDir& d) { std::filesystem::create_directory(d / "prefs.json.bak"); }, 0, false, false, true, "",
       0},
      {"a key written twice is kept aside",
       [](const TempDir& d) { WriteFileText(d / "prefs.json", R"({"progress":"first","progress":"second"})"); }, 0,
       false, false, false, "second", 1},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    // The files are planted before the size limit applies, so they are whole.
    c.setup(dir);
    if (c.otherUsersFiles) {
      std::filesystem::permissions(dir / "prefs.json", std::filesystem::perms::none);
      std::filesystem::permissions(dir / "prefs.json.bak", std::filesystem::perms::none);
    }
    // Taken before the store exists, so that changes made while it reads the files show up as well
    // as those made by a flush.
    const auto before = Snapshot(dir.Path());
    engine::ManualWallClock clock;
    engine::Engine e;  // services are installed on the running engine
    engine::ScopedServices services{{.clock = &clock}};
    engine::LogCapture log;
    // Bits of the outcome, so the same checks run in a child that dropped its privileges.
    auto exercise = [&]() -> int {
      // Optional so that it can be lifted before the flushes. They must then fail because the
      // store is blocked, not because the disk is still full.
      std::optional<testsupport::FileSizeLimit> fullDisk;
      if (c.fileSizeLimit) fullDisk.emplace(c.fileSizeLimit);
      FilePreferenceStore store(dir.Path());
      if (c.keepAsideRecord) store.KeepAside("progress", store.GetString("progress"));
      fullDisk.reset();
      int outcome = 0;
      // Bit 1 is blocked, bit 2 is progress as expected, bit 4 is both flushes failed. A blocked
      // row gives 7 and the row with the repeated key gives 2.
      if (store.Blocked()) outcome |= 1;
      if (store.GetString("progress") == c.progress) outcome |= 2;
      store.SetString("progress", "new");
      const bool first = store.Flush(), second = store.Flush();  // a save at each pause
      if (!first && !second && store.LastFlushFailed()) outcome |= 4;
      return outcome;
    };
    const int outcome = c.otherUsersFiles ? testsupport::RunWithoutReadingOthersFiles(dir.Path(), exercise) : exercise();
    ASSERT_GE(outcome, 0);
    EXPECT_EQ((outcome & 1) != 0, c.blocked);
    EXPECT_TRUE(outcome & 2) << "progress read";
    EXPECT_EQ((outcome & 4) != 0, c.blocked) << "flushes failed";
    EXPECT_EQ(CountEntries(dir.Path(), "prefs.json.corrupt-"), c.copiesAside);
    if (c.blocked) {
      EXPECT_EQ(Snapshot(dir.Path()), before) << "nothing renamed, created or overwritten";
      // In that case the store ran in a child process, whose log lines do not reach this capture.
      if (!c.otherUsersFiles) {
        EXPECT_TRUE(log.Contains(LogLevel::Error, "nothing will be saved in this run"));
        EXPECT_EQ(log.Count(LogLevel::Error), log.Contains(LogLevel::Error, "cannot read") ? 3 : 2)
            << "the fault, the block and the first failed flush; the second flush only at debug level";
      }
    } else {
      // The repeated key is the only row that does not block, so its messages and text are named
      // here directly. Another such row would need these checks to depend on the case.
      EXPECT_TRUE(log.Contains(LogLevel::Warning, "appears more than once"));
      EXPECT_EQ(ReadFileText(dir / "prefs.json.corrupt-1800000000"), R"({"progress":"first","progress":"second"})");
    }
  }
}

TEST(FilePreferenceStore, LastFlushFailedFollowsTheLatestFlush) {
  TempDir dir;
  FilePreferenceStore store(dir.Path());
  EXPECT_FALSE(store.LastFlushFailed());
  // A folder at the temporary name makes each flush fail without blocking the store, so the same
  // store can recover once it is gone.
  std::filesystem::create_directory(dir / "prefs.json.tmp");  // a name the write cannot clear
  engine::LogCapture log;
  EXPECT_FALSE(store.Flush());
  EXPECT_FALSE(store.Flush());
  EXPECT_TRUE(store.LastFlushFailed());
  // Two failures in a row give one error line, so a lasting fault does not fill the log at each
  // save.
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "flush failed: cannot create"));
  std::filesystem::remove(dir / "prefs.json.tmp");
  EXPECT_TRUE(store.Flush());
  EXPECT_FALSE(store.LastFlushFailed());
}
