// The game binary run headless: pause changes schedule the return reminder once per run, and
// reminders of earlier runs stay in notifications.json.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>

#include <nlohmann/json.hpp>

#include "Subprocess.h"
#include "TempDir.h"

namespace {

// When the file was last written: at the first pause of the latest run, the moment its reminder
// was scheduled.
std::int64_t WrittenAt(const std::filesystem::path& file) {
  using namespace std::chrono;
  auto written = std::chrono::file_clock::to_sys(std::filesystem::last_write_time(file));
  return duration_cast<seconds>(written.time_since_epoch()).count();
}

TEST(ReturnReminderRun, PausingAndResumingTwiceLeavesOneReminderFourHoursAfterTheFirstPause) {
  testsupport::TempDir dir;
  testsupport::WriteFileText(dir / "s.txt", "frames 10\npause\nresume\nframes 5\npause\nresume\nquit\n");
  const std::string data = (dir / "data").string();
  const char* titles[] = {"Your fans miss you!", "Фанаты скучают!"};
  const char* locales[] = {"en", "ru"};
  for (int run = 0; run < 2; ++run) {
    SCOPED_TRACE(locales[run]);
    auto r = testsupport::Run({BLOGGER_BINARY, "--headless", "--seed", "7", "--locale", locales[run], "--data-dir",
                                   data, "--script", "s.txt"},
                                  dir.Path().string(), {"SDL_AUDIODRIVER=dummy"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    nlohmann::json list = nlohmann::json::parse(testsupport::ReadFileText(dir / "data/notifications.json"));
    ASSERT_EQ(list.size(), static_cast<std::size_t>(run + 1));  // this run's one, after the earlier run's
    const nlohmann::json& reminder = list.back();
    EXPECT_EQ(reminder["id"], run + 1);
    EXPECT_EQ(reminder["title"], titles[run]);
    EXPECT_EQ(reminder["channelId"], "default_channel");
    EXPECT_EQ(reminder["smallIcon"], "icon_0");
    EXPECT_EQ(reminder["largeIcon"], "icon_1");
    const std::int64_t fire = reminder["fireTime"].get<std::int64_t>();
    EXPECT_NEAR(static_cast<double>(fire - 14400), static_cast<double>(WrittenAt(dir / "data/notifications.json")), 1);
  }
}

}  // namespace
