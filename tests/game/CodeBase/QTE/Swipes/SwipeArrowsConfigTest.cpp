/*
 * Checks the swipe settings from two sides: the asset shipped with the game must match a
 * default-constructed config, and a faulty asset must be reported in the right way. The first case
 * loads the whole data directory and looks the asset up in the shared database. The second feeds
 * one in-memory text to a loader and reads the errors, warnings and assets from its result.
 */
#include <gtest/gtest.h>

#include "CodeBase/Infrastructure/GameData.h"
#include "CodeBase/QTE/Swipes/SwipeArrowsConfig.h"
#include "Lines.h"
#include "Scenes/SceneNames.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetLoader.h"

using CodeBase::SwipeArrowsConfig;

TEST(SwipeArrowsConfigTest, TheShippedAssetHoldsTheCodeDefaultsAndOurArrowPictures) {
  engine::Engine e;
  Scenes::RegisterAll();
  // An empty result means the load gave no errors; with errors the comparison below would be
  // pointless, so the test stops here.
  ASSERT_TRUE(CodeBase::LoadGameData(CodeBase::DefaultDataDirectory()).empty());
  const auto* shipped = engine::AssetDatabase::Shared().Get<SwipeArrowsConfig>("Swipes/SwipeArrowsConfig");
  ASSERT_TRUE(shipped);
  // The expected values come from the struct's own initialisers, so a default changed in the code
  // but not in the asset, or the other way round, fails here. The comparison is exact, for floats
  // too.
  const SwipeArrowsConfig d;
  EXPECT_EQ(shipped->maxConcurrentArrows, d.maxConcurrentArrows);
  EXPECT_EQ(shipped->startSpeed, d.startSpeed);
  EXPECT_EQ(shipped->maxSpeed, d.maxSpeed);
  EXPECT_EQ(shipped->speedAddOnHit, d.speedAddOnHit);
  EXPECT_EQ(shipped->spawnSpacingPx, d.spawnSpacingPx);
  EXPECT_EQ(shipped->spawnSpacingRandomOffset, d.spawnSpacingRandomOffset);
  EXPECT_EQ(shipped->hitWindowHalfWidth, d.hitWindowHalfWidth);
  EXPECT_EQ(shipped->useHitZoneRectForWindow, d.useHitZoneRectForWindow);
  EXPECT_EQ(shipped->hitWindowScale, d.hitWindowScale);
  EXPECT_EQ(shipped->missTolerance, d.missTolerance);
  EXPECT_EQ(shipped->minSwipePixels, d.minSwipePixels);
  EXPECT_EQ(shipped->maxSwipeDuration, d.maxSwipeDuration);
  EXPECT_EQ(shipped->inputDebounceSeconds, d.inputDebounceSeconds);
  EXPECT_EQ(shipped->baseHitPoints, d.baseHitPoints);
  EXPECT_EQ(shipped->perfectThreshold, d.perfectThreshold);
  EXPECT_EQ(shipped->goodThreshold, d.goodThreshold);
  EXPECT_EQ(shipped->okMultiplier, d.okMultiplier);
  EXPECT_EQ(shipped->goodMultiplier, d.goodMultiplier);
  EXPECT_EQ(shipped->perfectMultiplier, d.perfectMultiplier);
  EXPECT_EQ(shipped->comboScoreMultiplierPerHit, d.comboScoreMultiplierPerHit);
  EXPECT_EQ(shipped->comboMultiplierCap, d.comboMultiplierCap);
  EXPECT_EQ(shipped->colorPerDirection, d.colorPerDirection);
  EXPECT_EQ(shipped->leftColor, d.leftColor);
  EXPECT_EQ(shipped->rightColor, d.rightColor);
  EXPECT_EQ(shipped->upColor, d.upColor);
  EXPECT_EQ(shipped->downColor, d.downColor);
  EXPECT_EQ(shipped->resetSpeedOnMiss, d.resetSpeedOnMiss);
  EXPECT_EQ(shipped->resetComboOnMiss, d.resetComboOnMiss);
  EXPECT_EQ(shipped->hueOffset, d.hueOffset);
  // The picture names are checked against literals, not against d.
  EXPECT_EQ(shipped->leftSprite, "arrow_left");
  EXPECT_EQ(shipped->rightSprite, "arrow_right");
  EXPECT_EQ(shipped->upSprite, "arrow_up");
  EXPECT_EQ(shipped->downSprite, "arrow_down");
}

TEST(SwipeArrowsConfigTest, ValuesOutsideTheirBoundsWarnAndAnUnknownPictureStopsTheLoad) {
  engine::Engine e;
  Scenes::RegisterAll();
  // The sprites are loaded first, so that the name below fails for being unknown and not because
  // no sprite is there at all.
  ASSERT_TRUE(CodeBase::LoadSprites());
  engine::AssetLoader loader;
  CodeBase::ConfigureDataLoader(loader);
  engine::LogCapture log;
  const auto result = loader.LoadTexts({{"Swipes/Bad.json", R"({"kind": "Data/SwipeArrowsConfig",
      "maxConcurrentArrows": 0, "hitWindowScale": 2, "inputDebounceSeconds": 0.01, "upSprite": "no_such_arrow"})"}});
  // (The other error is the balancing data this small load leaves out.)
  const std::string errors = testsupport::Joined(result.errors);
  EXPECT_NE(errors.find("Swipes/Bad.json: upSprite: no sprite named \"no_such_arrow\""), std::string::npos) << errors;
  // The second search starts one character past the first match. Finding nothing there means the
  // errors name this file once, for the sprite, and that the three numbers out of bounds caused no
  // error.
  EXPECT_EQ(errors.find("Swipes/Bad.json", errors.find("Swipes/Bad.json") + 1), std::string::npos) << errors;
  const std::string warnings = testsupport::Joined(result.warnings);
  for (const char* field : {"maxConcurrentArrows", "hitWindowScale", "inputDebounceSeconds"})
    EXPECT_NE(warnings.find(std::string("Swipes/Bad.json: ") + field), std::string::npos) << warnings;
  // Warned about, not clamped: the game's own rules keep such values harmless.
  const auto* bad = result.assets->Get<SwipeArrowsConfig>("Swipes/Bad");
  // The asset is still in the result although the load reported errors, so its raw values can be
  // read.
  ASSERT_TRUE(bad);
  EXPECT_EQ(bad->maxConcurrentArrows, 0);
  EXPECT_EQ(bad->hitWindowScale, 2);
}
