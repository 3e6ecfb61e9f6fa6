/*
 * Guards the rhythm config on two sides: the data file that ships must agree with the defaults in
 * the code, and the loader must report bad values by file and field. The first test loads the real
 * game data and compares it with a default-built config. The second feeds the loader a small JSON
 * text from memory and reads both its messages and the asset it still produces.
 */
#include <gtest/gtest.h>

#include "CodeBase/Infrastructure/GameData.h"
#include "CodeBase/QTE/Rhythm/RhythmConfig.h"
#include "Lines.h"
#include "Scenes/SceneNames.h"
#include "engine/Engine.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetLoader.h"

using CodeBase::RhythmConfig;

// A default changed in the code must be changed in the asset too, or this fails. Values are
// compared exactly, so the number in the data has to parse to the very same float.
TEST(RhythmConfigTest, TheShippedAssetHoldsTheCodeDefaults) {
  engine::Engine e;
  Scenes::RegisterAll();
  ASSERT_TRUE(CodeBase::LoadGameData(CodeBase::DefaultDataDirectory()).empty());
  const auto* shipped = engine::AssetDatabase::Shared().Get<RhythmConfig>("Rhythm/GuitarConfigs");
  ASSERT_TRUE(shipped);
  const RhythmConfig d;
  EXPECT_EQ(shipped->lanes, d.lanes);
  EXPECT_EQ(shipped->baseHitPoints, d.baseHitPoints);
  EXPECT_EQ(shipped->perfectMultiplier, d.perfectMultiplier);
  EXPECT_EQ(shipped->goodMultiplier, d.goodMultiplier);
  EXPECT_EQ(shipped->okMultiplier, d.okMultiplier);
  EXPECT_EQ(shipped->useHitZoneRectForWindow, d.useHitZoneRectForWindow);
  EXPECT_EQ(shipped->hitWindowScale, d.hitWindowScale);
  EXPECT_EQ(shipped->useRelativeAccuracy, d.useRelativeAccuracy);
  EXPECT_EQ(shipped->perfectWindowRatio, d.perfectWindowRatio);
  EXPECT_EQ(shipped->goodWindowRatio, d.goodWindowRatio);
  EXPECT_EQ(shipped->hitWindowHalfHeight, d.hitWindowHalfHeight);
  EXPECT_EQ(shipped->perfectThreshold, d.perfectThreshold);
  EXPECT_EQ(shipped->goodThreshold, d.goodThreshold);
  EXPECT_EQ(shipped->startNoteSpeed, d.startNoteSpeed);
  EXPECT_EQ(shipped->speedAddOnHit, d.speedAddOnHit);
  EXPECT_EQ(shipped->maxNoteSpeed, d.maxNoteSpeed);
  EXPECT_EQ(shipped->comboScoreMultiplierPerHit, d.comboScoreMultiplierPerHit);
  EXPECT_EQ(shipped->spawnInterval, d.spawnInterval);
  EXPECT_EQ(shipped->spawnIntervalRandomOffset, d.spawnIntervalRandomOffset);
  EXPECT_EQ(shipped->despawnBelowHitZone, d.despawnBelowHitZone);
  EXPECT_EQ(shipped->randomizeSprite, d.randomizeSprite);
  EXPECT_EQ(shipped->noteSprites, d.noteSprites);
  EXPECT_EQ(shipped->colorPerLane, d.colorPerLane);
  // Compares the number of colours, not their values.
  EXPECT_EQ(shipped->laneColors.size(), d.laneColors.size());
  EXPECT_EQ(shipped->laneHueOffset, d.laneHueOffset);
  EXPECT_EQ(shipped->laneSaturation, d.laneSaturation);
  EXPECT_EQ(shipped->laneValue, d.laneValue);
}

TEST(RhythmConfigTest, ListsOfPicturesAndColoursAndTheBoundsThatWarn) {
  engine::Engine e;
  Scenes::RegisterAll();
  // Sprites are loaded first so that \"note_round\" can be found and the made-up name is the one
  // reported.
  ASSERT_TRUE(CodeBase::LoadSprites());
  engine::AssetLoader loader;
  CodeBase::ConfigureDataLoader(loader);
  const auto result = loader.LoadTexts({{"Rhythm/Try.json", R"({"kind": "Data/Rhythm/GuitarConfigs",
      "noteSprites": ["note_round", "no_such_note"], "laneColors": [{"r": 0.1, "g": 0.2, "b": 0.3, "a": 0.4}],
      "hitWindowScale": 5, "laneValue": 2})"}});
  const std::string errors = testsupport::Joined(result.errors);
  EXPECT_NE(errors.find("Rhythm/Try.json: noteSprites[1]: no sprite named \"no_such_note\""), std::string::npos) << errors;
  const std::string warnings = testsupport::Joined(result.warnings);
  // Values out of bounds give a warning, not an error, and are not clamped: hitWindowScale is
  // still 5 when read back below.
  for (const char* field : {"hitWindowScale", "laneValue"})
    EXPECT_NE(warnings.find(std::string("Rhythm/Try.json: ") + field), std::string::npos) << warnings;
  // The asset is there in spite of the error, and its sprite list keeps both entries, so indexes
  // in messages match the list.
  const auto* read = result.assets->Get<RhythmConfig>("Rhythm/Try");
  ASSERT_TRUE(read);
  ASSERT_EQ(read->noteSprites.size(), 2u);
  EXPECT_EQ(read->noteSprites[0], "note_round");
  ASSERT_EQ(read->laneColors.size(), 1u);
  EXPECT_EQ(read->laneColors[0], (engine::Color{0.1f, 0.2f, 0.3f, 0.4f}));
  EXPECT_EQ(read->hitWindowScale, 5);
}
