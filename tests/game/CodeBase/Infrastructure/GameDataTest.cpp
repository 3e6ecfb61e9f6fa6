#include <gtest/gtest.h>

#include "CodeBase/Infrastructure/GameData.h"
#include "Scenes/SceneNames.h"
#include "engine/Engine.h"
#include "engine/Log.h"

// Every shipped data asset loads without an error or a warning.
TEST(GameData, ShippedAssetsLoadCleanly) {
  engine::Engine e;
  Scenes::RegisterAll();
  engine::LogCapture log;
  auto errors = CodeBase::LoadGameData(CodeBase::DefaultDataDirectory());
  EXPECT_TRUE(errors.empty()) << errors.front();
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
}
