#include "platform/services/DesktopNotificationService.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "TempDir.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/services/Services.h"

using platform::DesktopNotificationService;

namespace {

engine::NotificationRequest Reminder(std::string title, std::int64_t fireTime) {
  return {std::move(title), "Фанаты ждут", "icon_0", "icon_1", fireTime, "default_channel"};
}

TEST(DesktopNotificationServiceTest, TwoRunsLeaveTwoCompleteEntries) {
  engine::Engine e;  // services are installed on the running engine
  testsupport::TempDir dir;
  engine::ManualWallClock clock;
  clock.Set(1'800'000'000, 3 * 3600);
  engine::ScopedServices services{{.clock = &clock}};
  for (int run = 0; run < 2; ++run) {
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
  EXPECT_FALSE(std::filesystem::exists(dir / "notifications.json.tmp"));
}

TEST(DesktopNotificationServiceTest, HandEditedIdsNeverOverflowTheNextOne) {
  const char* files[] = {R"([{"id":2147483647}])", R"([{"id":9223372036854775807}])", R"([{"id":18446744073709551615}])"};
  for (const char* text : files) {
    testsupport::TempDir dir;
    testsupport::WriteFileText(dir / "notifications.json", text);
    DesktopNotificationService centre(dir.Path());
    centre.RegisterChannel({"default_channel", "Default Channel", "Reward"});
    EXPECT_EQ(centre.Schedule(Reminder("t", 5)), INT32_MAX) << text;
  }
}

TEST(DesktopNotificationServiceTest, LocalTextCarriesTheOffset) {
  EXPECT_EQ(DesktopNotificationService::LocalText(0, -(5 * 3600 + 30 * 60)), "1969-12-31T18:30:00-05:30");
  EXPECT_EQ(DesktopNotificationService::LocalText(0, 0), "1970-01-01T00:00:00+00:00");
}

TEST(DesktopNotificationServiceTest, UnreadableFileIsMovedAsideNotOverwritten) {
  engine::Engine e;  // services are installed on the running engine
  testsupport::TempDir dir;
  engine::ManualWallClock clock;
  engine::ScopedServices services{{.clock = &clock}};
  testsupport::WriteFileText(dir / "notifications.json", "[{\"id\":1,");
  engine::LogCapture log;
  DesktopNotificationService centre(dir.Path());
  centre.RegisterChannel({"default_channel", "Default Channel", "Reward"});
  EXPECT_EQ(centre.Schedule(Reminder("t", 5)), 1);
  EXPECT_EQ(testsupport::ReadFileText(dir / ("notifications.json.corrupt-" + std::to_string(clock.UtcNowSeconds()))),
            "[{\"id\":1,");
  EXPECT_EQ(nlohmann::json::parse(testsupport::ReadFileText(dir / "notifications.json")).size(), 1u);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
}

TEST(DesktopNotificationServiceTest, UnwritableDataDirectoryReportsAnErrorAndNoId) {
  testsupport::TempDir dir;
  testsupport::WriteFileText(dir / "file", "");
  engine::LogCapture log;
  DesktopNotificationService centre(dir / "file");  // a data directory that cannot exist
  centre.RegisterChannel({"default_channel", "Default Channel", "Reward"});
  EXPECT_EQ(centre.Schedule(Reminder("t", 5)), 0);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "the reminder could not be kept"));
}

}  // namespace
