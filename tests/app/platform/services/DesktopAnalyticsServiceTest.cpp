/*
 * Checks that the dependency answer arrives through its callback on a later frame, never inside
 * the call, and that starting succeeds.
 */
#include "platform/services/DesktopAnalyticsService.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/Engine.h"
#include "engine/Log.h"

TEST(DesktopAnalyticsServiceTest, CheckAnswersAvailableOnALaterFrameAndStartLogsAtDebug) {
  engine::Engine e;
  platform::DesktopAnalyticsService analytics;
  std::optional<engine::DependencyStatus> status;
  analytics.CheckAndFixDependenciesAsync([&](engine::DependencyStatus s) { status = s; });
  EXPECT_FALSE(status);
  e.Step(1.0 / 60);
  ASSERT_TRUE(status);
  EXPECT_EQ(engine::DependencyStatusName(*status), "Available");
  // Capturing begins after the dependency check, so the single line expected below comes from
  // Start alone.
  engine::LogCapture log;
  EXPECT_TRUE(analytics.Start());
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(log.Lines()[0].level, engine::LogLevel::Debug);
}
