/*
 * Tests the reminder schedule that is kept as a JSON list in notifications.json. Each test
 * prepares a temporary directory, builds a service on it, schedules a reminder, then compares the
 * returned id with the file left on disk. Ids continue from the highest one kept in the file, so a
 * new service on the same directory carries on the numbering. A manual clock decides which stored
 * entries are due and names the copies set aside. The last test kills a child process in the
 * middle of a write to check that the list stays whole.
 */
#include "platform/services/DesktopNotificationService.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>

#include <nlohmann/json.hpp>

#include "TempDir.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/services/Services.h"

using platform::DesktopNotificationService;

namespace {

// The title and the time are what tests vary; the time is in Unix seconds, UTC.
engine::NotificationRequest Reminder(std::string title, std::int64_t fireTime) {
  return {std::move(title), "Фанаты ждут", "icon_0", "icon_1", fireTime, "default_channel"};
}

TEST(DesktopNotificationServiceTest, TwoRunsLeaveTwoCompleteEntries) {
  engine::Engine e;  // services are installed on the running engine
  testsupport::TempDir dir;
  engine::ManualWallClock clock;
  // The offset of three hours affects just the local text: 1'800'014'400 is 12:00 UTC and 15:00
  // local.
  clock.Set(1'800'000'000, 3 * 3600);
  engine::ScopedServices services{{.clock = &clock}};
  for (int run = 0; run < 2; ++run) {
    // A new service for each run, so the second can learn of id 1 only from the file and must
    // answer 2.
    DesktopNotificationService centre(dir.Path());
    centre.RegisterChannel({"default_channel", "Default Channel", "Reward"});
    EXPECT_EQ(centre.Schedule(Reminder(run == 0 ? "Возвращайся!" : "Come back!", 1'800'014'400 + run)), run + 1);
  }
  nlohmann::json list = nlohmann::json::parse(testsupport::ReadFileText(dir / "notifications.json"));
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0], nlohmann::json::parse(R"({"id":1,"channelId":"default_channel","title":"Возвращайся!",
      "text":"Фанаты ждут","smallIcon":"icon_0","largeIcon":"icon_1","fireTime":1800014400,
      "fireTimeUtc":"2027-01-15T12:00:00Z","fireTimeLocal":"2027-01-15T15:00:00+03:00"})"));
  EXPECT_EQ(list[1]["title"], "Come back!");
  EXPECT_EQ(list[1]["fireTimeUtc"], "2027-01-15T12:00:01Z");
  // The temporary file must be gone once it has replaced the list.
  EXPECT_FALSE(std::filesystem::exists(dir / "notifications.json.tmp"));
}

// A whole stored entry with this id literal, due at `fireTime`.
std::string StoredEntry(const std::string& id, std::int64_t fireTime = 1'900'000'000) {
  // The id is pasted in as raw JSON text, not as a number, so a test can pass values that no int
  // holds, or a fraction such as 1.5.
  return R"({"id":)" + id + R"(,"channelId":"default_channel","title":"t","text":"x","smallIcon":"icon_0",)" +
         R"("largeIcon":"icon_1","fireTime":)" + std::to_string(fireTime) +
         R"(,"fireTimeUtc":"u","fireTimeLocal":"l"})";
}

TEST(DesktopNotificationServiceTest, HandEditedIdsNeverOverflowTheNextOne) {
  // The largest signed 32-bit, signed 64-bit and unsigned 64-bit values. Adding one to any of them
  // would overflow its type.
  const std::string files[] = {"[" + StoredEntry("2147483647") + "]", "[" + StoredEntry("9223372036854775807") + "]",
                               "[" + StoredEntry("18446744073709551615") + "]"};
  engine::ManualWallClock clock;  // before the stored entries are due
  engine::Engine e;  // services are installed on the running engine
  engine::ScopedServices services{{.clock = &clock}};
  for (const std::string& text : files) {
    testsupport::TempDir dir;
    testsupport::WriteFileText(dir / "notifications.json", text);
    DesktopNotificationService centre(dir.Path());
    centre.RegisterChannel({"default_channel", "Default Channel", "Reward"});
    // The next id stops at INT32_MAX instead of wrapping to a negative number, even when the
    // stored entry already has that id.
    EXPECT_EQ(centre.Schedule(Reminder("t", 5)), INT32_MAX) << text;
  }
}

TEST(DesktopNotificationServiceTest, LocalTextCarriesTheOffset) {
  // -19800 s from midnight is 18:30 on the day before. The minus sign must stand once, before
  // hours and minutes that are both positive.
  EXPECT_EQ(DesktopNotificationService::LocalText(0, -(5 * 3600 + 30 * 60)), "1969-12-31T18:30:00-05:30");
  EXPECT_EQ(DesktopNotificationService::LocalText(0, 0), "1970-01-01T00:00:00+00:00");
}

TEST(DesktopNotificationServiceTest, UnreadableFileIsMovedAsideNotOverwritten) {
  engine::Engine e;  // services are installed on the running engine
  testsupport::TempDir dir;
  engine::ManualWallClock clock;
  engine::ScopedServices services{{.clock = &clock}};
  // A list cut off in the middle of an entry, so it cannot be parsed at all.
  testsupport::WriteFileText(dir / "notifications.json", "[{\"id\":1,");
  engine::LogCapture log;
  DesktopNotificationService centre(dir.Path());
  centre.RegisterChannel({"default_channel", "Default Channel", "Reward"});
  // Nothing could be read from the old list, so numbering starts again at 1.
  EXPECT_EQ(centre.Schedule(Reminder("t", 5)), 1);
  // The clock's seconds end the name of the moved file, and the broken text must be in it
  // unchanged.
  EXPECT_EQ(testsupport::ReadFileText(dir / ("notifications.json.corrupt-" + std::to_string(clock.UtcNowSeconds()))),
            "[{\"id\":1,");
  EXPECT_EQ(nlohmann::json::parse(testsupport::ReadFileText(dir / "notifications.json")).size(), 1u);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
}

TEST(DesktopNotificationServiceTest, UnwritableDataDirectoryReportsAnErrorAndNoId) {
  testsupport::TempDir dir;
  testsupport::WriteFileText(dir / "file", "");
  engine::LogCapture log;
  // The path is a regular file, so no directory can be made there and no list written below it.
  DesktopNotificationService centre(dir / "file");  // a data directory that cannot exist
  centre.RegisterChannel({"default_channel", "Default Channel", "Reward"});
  // Zero is the failure answer; real ids start at 1.
  EXPECT_EQ(centre.Schedule(Reminder("t", 5)), 0);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "the reminder could not be kept"));
}

// Counts the files set aside, whatever time their names carry. Searching backwards from position 0
// can match only at the start, which makes it a prefix test.
int CountAside(const std::filesystem::path& dir) {
  int n = 0;
  for (auto& e : std::filesystem::directory_iterator(dir))
    if (e.path().filename().string().rfind("notifications.json.corrupt-", 0) == 0) ++n;
  return n;
}

// Hostile or stale reminder files: the schedule never crashes or hangs, keeps only pending
// entries of the known form, and keeps aside what it drops unread.
TEST(DesktopNotificationServiceTest, HostileReminderFilesKeepOnlyPendingKnownEntries) {
  // Due one second after the clock's 1'800'000'000, the nearest time that still counts as pending.
  const std::string pending = StoredEntry("4", 1'800'000'001);
  struct Case {
    const char* name;
    std::function<void(const testsupport::TempDir&)> setup;
    int id;                       // what Schedule returns
    std::vector<int> ids;         // the entries' ids in the file afterwards; none: the file is left alone
    int aside;                    // notifications.json.corrupt-* afterwards
    // The one level expected among warnings and errors: an Error case must log no warning, and
    // Debug means neither.
    engine::LogLevel worst;
  } cases[] = {
      {"200 KB of nested brackets",
       [](auto& d) { testsupport::WriteFileText(d / "notifications.json", std::string(100'000, '[') + std::string(100'000, ']')); },
       1, {1}, 1, engine::LogLevel::Error},
      {"nesting inside an entry",
       [&](auto& d) { testsupport::WriteFileText(d / "notifications.json", "[" + pending + ",[[[[[[1]]]]]]]"); },
       1, {1}, 1, engine::LogLevel::Error},
      {"a file of 2 MB",
       [&](auto& d) { testsupport::WriteFileText(d / "notifications.json", "[" + pending + "," + std::string(2 << 20, ' ') + "]"); },
       1, {1}, 1, engine::LogLevel::Error},
      {"entries that are not objects",
       [&](auto& d) { testsupport::WriteFileText(d / "notifications.json", "[1,\"x\",null,[]," + pending + "]"); },
       5, {4, 5}, 1, engine::LogLevel::Warning},
      {"objects of another form",
       [&](auto& d) {
         // Beside the pending entry come one with fields missing, one with a text id, one with a
         // fractional id and one with an extra field, put in just after its opening brace. All
         // four are dropped, and their ids 9 and 8 do not count: the next id is 4 + 1 = 5.
         testsupport::WriteFileText(d / "notifications.json",
                                    "[" + pending + R"(,{"id":9},{"id":"7","title":"t"},)" + StoredEntry("1.5") + "," +
                                        StoredEntry("8").insert(1, R"("extra":1,)") + "]");
       },
       5, {4, 5}, 1, engine::LogLevel::Warning},
      {"due reminders leave the file", [&](auto& d) {
         // An entry due exactly now, at 1'800'000'000, leaves just like the long overdue one. Due
         // entries are of the known form, so no copy is set aside.
         testsupport::WriteFileText(d / "notifications.json", "[" + StoredEntry("2", 1'700'000'000) + "," +
                                                                   StoredEntry("3", 1'800'000'000) + "," + pending + "]");
       },
       5, {4, 5}, 0, engine::LogLevel::Debug},
      {"a planted link at the temporary name",
       [](auto& d) {
         // A write that followed the link would replace the victim's text, which is compared at
         // the end of the case.
         testsupport::WriteFileText(d / "victim", "victim");
         std::filesystem::create_symlink(d / "victim", d / "notifications.json.tmp");
       },
       1, {1}, 0, engine::LogLevel::Debug},
      {"a FIFO in place of the file", [](auto& d) { ::mkfifo((d / "notifications.json").c_str(), 0644); }, 0, {}, 0,
       engine::LogLevel::Error},
      {"a folder in place of the file",
       [](auto& d) { std::filesystem::create_directory(d / "notifications.json"); }, 0, {}, 0, engine::LogLevel::Error},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    testsupport::TempDir dir;
    // The files must be in place before the service is built and asked to schedule.
    c.setup(dir);
    engine::ManualWallClock clock;  // 1'800'000'000
    engine::Engine e;  // services are installed on the running engine
    engine::ScopedServices services{{.clock = &clock}};
    engine::LogCapture log;
    DesktopNotificationService centre(dir.Path());
    centre.RegisterChannel({"default_channel", "Default Channel", "Reward"});
    EXPECT_EQ(centre.Schedule(Reminder("t", 1'800'014'400)), c.id);
    // With ids expected, the rewritten list must hold exactly those, in that order; this also
    // shows that a kept entry stays ahead of the new one.
    if (!c.ids.empty()) {
      nlohmann::json list = nlohmann::json::parse(testsupport::ReadFileText(dir / "notifications.json"));
      std::vector<int> ids;
      for (auto& entry : list) ids.push_back(entry["id"].get<int>());
      EXPECT_EQ(ids, c.ids);
    } else {
      // Asks for the file's type without opening it, as opening a FIFO to read would wait for a
      // writer.
      EXPECT_FALSE(std::filesystem::is_regular_file(dir / "notifications.json")) << "left as it is";
    }
    EXPECT_EQ(CountAside(dir.Path()), c.aside);
    EXPECT_EQ(log.Count(engine::LogLevel::Error) > 0, c.worst == engine::LogLevel::Error);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning) > 0, c.worst == engine::LogLevel::Warning);
    if (std::filesystem::exists(dir / "victim")) {
      EXPECT_EQ(testsupport::ReadFileText(dir / "victim"), "victim");
    }
  }
}

TEST(DesktopNotificationServiceTest, EntriesOfAnotherFormAreKeptAsideWordForWord) {
  testsupport::TempDir dir;
  engine::ManualWallClock clock;
  engine::Engine e;  // services are installed on the running engine
  engine::ScopedServices services{{.clock = &clock}};
  // Entry 4 is due at 1'900'000'000 and is kept, while the bare {"id":9} is not of the known form.
  const std::string text = "[" + StoredEntry("4") + R"(,{"id":9}])";
  testsupport::WriteFileText(dir / "notifications.json", text);
  engine::LogCapture log;
  DesktopNotificationService centre(dir.Path());
  EXPECT_EQ(centre.Schedule(Reminder("t", 1'800'014'400)), 5);
  // The whole original text is set aside, with the good entry too, and not just the part that was
  // dropped.
  EXPECT_EQ(testsupport::ReadFileText(dir / "notifications.json.corrupt-1800000000"), text);
}

// A write of the file killed at either step leaves the earlier list or the new one, whole.
TEST(DesktopNotificationServiceTest, WriteKilledAtAnyStepLeavesTheOldOrTheNewList) {
  // The two moments at which the child dies: after the temporary file is written, and after it has
  // taken the list's place.
  enum class At { TempWritten, Replaced };
  struct Case {
    At at;
    // How many entries the parent must find: 1 if the old list survived, 2 if the new one was
    // already in place.
    std::size_t entries;
  } cases[] = {{At::TempWritten, 1}, {At::Replaced, 2}};
  for (auto& c : cases) {
    testsupport::TempDir dir;
    engine::ManualWallClock clock;
    engine::Engine e;  // services are installed on the running engine
    engine::ScopedServices services{{.clock = &clock}};
    {
      // Completes a first write before the fork, so there is an earlier list to lose.
      DesktopNotificationService centre(dir.Path());
      ASSERT_EQ(centre.Schedule(Reminder("first", 1'800'014'400)), 1);
    }
    // SIGKILL cannot be caught and runs no destructors, so a child process is needed to die this
    // way while the test itself goes on.
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      DesktopNotificationService centre(dir.Path());
      engine::DurableWriteHooks hooks;
      // Runs between the two steps of the write: the second reminder is on disk, but under the
      // temporary name.
      hooks.tempWritten = [&] {
        if (c.at == At::TempWritten) ::raise(SIGKILL);
      };
      hooks.replaced = [&] {
        if (c.at == At::Replaced) ::raise(SIGKILL);
      };
      // Must come before Schedule, whose write is what calls the hooks.
      centre.SetWriteHooks(hooks);
      centre.Schedule(Reminder("second", 1'800'014'401));
      ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // Proves that the hook really fired. Had it not, the child would have reached _exit(0) and the
    // checks below would say nothing about a broken write.
    ASSERT_TRUE(WIFSIGNALED(status));
    nlohmann::json list = nlohmann::json::parse(testsupport::ReadFileText(dir / "notifications.json"));
    EXPECT_EQ(list.size(), c.entries);
    engine::LogCapture log;
    DesktopNotificationService after(dir.Path());
    // A service started after the kill goes on from what survived: id 2 after one entry, id 3
    // after two. In the first case a leftover temporary file must not get in its way.
    EXPECT_EQ(after.Schedule(Reminder("third", 1'800'014'402)), static_cast<int>(c.entries) + 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
  }
}

}  // namespace
