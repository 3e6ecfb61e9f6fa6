#include <gtest/gtest.h>

#include "engine/Time.h"
#include "engine/Engine.h"
#include "engine/services/Services.h"

namespace {

// Without an installed clock the game reads the system's; a scope installs its own and puts back
// whatever was there, also when scopes nest.
TEST(WallClockService, SystemByDefaultAndScopedInstallsNest) {
  engine::Engine e;  // services are installed on the running engine
  EXPECT_EQ(&engine::Services::Clock(), &engine::WallClock::System());
  engine::ManualWallClock outer;
  engine::ManualWallClock inner;
  outer.Set(1'000, 3600);
  inner.Set(2'000);
  {
    engine::ScopedServices a{{.clock = &outer}};
    EXPECT_EQ(engine::Services::Clock().UtcNowSeconds(), 1'000);
    EXPECT_EQ(engine::Services::Clock().LocalOffsetSeconds(0), 3600);
    {
      engine::ScopedServices b{{.clock = &inner}};
      EXPECT_EQ(engine::Services::Clock().UtcNowSeconds(), 2'000);
      inner.Advance(5);
      EXPECT_EQ(engine::Services::Clock().UtcNowSeconds(), 2'005);
    }
    EXPECT_EQ(&engine::Services::Clock(), &outer);
  }
  EXPECT_EQ(&engine::Services::Clock(), &engine::WallClock::System());
}

}  // namespace
