/*
 * Checks that the analytics service asks the fake for its dependency status on the first frame and
 * acts on the answer in a later one, starting only if the status is Available. Frames are stepped
 * by hand, so a test can look, or destroy the service, between question and answer. A component on
 * the same object counts its updates to show that frames go on after a failure.
 */
#include "CodeBase/Infrastructure/AnalyticsService.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/services/Services.h"
#include "fakes/FakeAnalyticsService.h"

using engine::DependencyStatus;
using engine::LogLevel;

namespace {

class Ticker : public engine::Component {
 public:
  int updates = 0;
  void Update() override { ++updates; }
};

TEST(AnalyticsServiceTest, StartsOnALaterFrameOrLogsTheFailedStatusAndTheGameGoesOn) {
  struct Case {
    DependencyStatus status;
    const char* errorLine;  // null: started
  };
  const Case cases[] = {
      {DependencyStatus::Available, nullptr},
      {DependencyStatus::UnavailableMissing, "Could not resolve all analytics dependencies: UnavailableMissing"},
      {DependencyStatus::UnavailableUpdateRequired,
       "Could not resolve all analytics dependencies: UnavailableUpdateRequired"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(engine::DependencyStatusName(c.status)));
    // Each case gets its own fake and engine, so the counts start from zero. The fake is declared
    // first and therefore outlives the engine.
    testsupport::FakeAnalyticsService sdk;
    sdk.status = c.status;
    engine::Engine e;
    engine::Services::SetAnalytics(&sdk);
    engine::LogCapture log;
    engine::GameObject& root = engine::GameObject::Create("Bootstrap");
    auto& analytics = root.AddComponent<CodeBase::AnalyticsService>();
    auto& ticker = root.AddComponent<Ticker>();

    e.Step(1.0 / 60);  // first frame: the check is asked for, the answer is not in yet
    EXPECT_EQ(sdk.checks, 1);
    EXPECT_EQ(sdk.starts, 0);
    // Two more frames give the answer time to arrive. The check count staying at 1 shows that the
    // question is not repeated each frame.
    e.Step(1.0 / 60);
    e.Step(1.0 / 60);
    EXPECT_EQ(sdk.checks, 1);
    EXPECT_EQ(ticker.updates, 3);
    if (c.errorLine) {
      ASSERT_EQ(log.Count(LogLevel::Error), 1);
      EXPECT_EQ(log.Lines().back().text, c.errorLine);
      EXPECT_FALSE(analytics.HasApp());
      EXPECT_EQ(sdk.starts, 0);
    } else {
      EXPECT_EQ(log.Count(LogLevel::Error), 0);
      EXPECT_TRUE(analytics.HasApp());
      EXPECT_EQ(sdk.starts, 1);
    }
  }
}

TEST(AnalyticsServiceTest, AnswerAfterTheServiceIsGoneIsHarmless) {
  testsupport::FakeAnalyticsService sdk;
  engine::Engine e;
  engine::Services::SetAnalytics(&sdk);
  engine::GameObject& root = engine::GameObject::Create("Bootstrap");
  root.AddComponent<CodeBase::AnalyticsService>();
  e.Step(1.0 / 60);
  // Destroyed after the question and before the answer: a late Available must not start anything.
  engine::Destroy(&root);
  e.Step(1.0 / 60);
  EXPECT_EQ(sdk.starts, 0);
}

}  // namespace
