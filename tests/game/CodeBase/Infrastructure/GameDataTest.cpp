#include <gtest/gtest.h>

#include "CodeBase/Infrastructure/GameData.h"
#include "Scenes/SceneNames.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/ui/UiAnimationAsset.h"

// Every shipped data asset loads without an error or a warning.
TEST(GameData, ShippedAssetsLoadCleanly) {
  engine::Engine e;
  Scenes::RegisterAll();
  engine::LogCapture log;
  auto errors = CodeBase::LoadGameData(CodeBase::DefaultDataDirectory());
  EXPECT_TRUE(errors.empty()) << errors.front();
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
}

// The map's markers set "unlock" on the shared pop-up; the level-up pop-up plays as it is shown.
TEST(GameData, ShippedPopUpAnimationsHaveTheirStates) {
  engine::Engine e;
  Scenes::RegisterAll();
  ASSERT_TRUE(CodeBase::LoadGameData(CodeBase::DefaultDataDirectory()).empty());
  const auto& assets = engine::AssetDatabase::Shared();
  auto* unlock = assets.Get<engine::ui::UiAnimationAsset>("Animations/UnlockPopup");
  ASSERT_TRUE(unlock);
  EXPECT_EQ(unlock->animation->states.front().name, "Hidden");
  ASSERT_TRUE(unlock->animation->ForTrigger("unlock"));
  EXPECT_EQ(unlock->animation->ForTrigger("unlock")->name, "Appear");
  auto* levelUp = assets.Get<engine::ui::UiAnimationAsset>("Animations/LevelUpPopup");
  ASSERT_TRUE(levelUp);
  EXPECT_EQ(levelUp->animation->states.front().name, "Appear");
}
