/*
 * Loads the rhythm game's balance from an asset: lanes, points, hit windows, note speed, spawn
 * timing, sprites and lane colours. Each scalar is read with its current value as the fallback, so
 * a field left out keeps its default.
 */
#include "CodeBase/QTE/Rhythm/RhythmConfig.h"

#include "engine/assets/AssetReader.h"

namespace CodeBase {

namespace {
// Channels fall back one by one, so an entry that gives only r keeps the other three from the
// colour passed in.
engine::Color ReadColor(engine::AssetReader& r, engine::Color c) {
  c.r = r.Float("r", c.r);
  c.g = r.Float("g", c.g);
  c.b = r.Float("b", c.b);
  c.a = r.Float("a", c.a);
  return c;
}
}  // namespace

void RhythmConfig::Read(engine::AssetReader& r) {
  lanes = r.Int("lanes", lanes);

  baseHitPoints = r.Int("baseHitPoints", baseHitPoints);
  perfectMultiplier = r.Float("perfectMultiplier", perfectMultiplier);
  goodMultiplier = r.Float("goodMultiplier", goodMultiplier);
  okMultiplier = r.Float("okMultiplier", okMultiplier);

  useHitZoneRectForWindow = r.Bool("useHitZoneRectForWindow", useHitZoneRectForWindow);
  // The trailing pair passes the field's lower and upper bounds, here 0.1 and 3; reads without a
  // pair pass none.
  hitWindowScale = r.Float("hitWindowScale", hitWindowScale, 0.1f, 3);
  useRelativeAccuracy = r.Bool("useRelativeAccuracy", useRelativeAccuracy);
  perfectWindowRatio = r.Float("perfectWindowRatio", perfectWindowRatio, 0.05f, 1);
  goodWindowRatio = r.Float("goodWindowRatio", goodWindowRatio, 0.05f, 1);
  hitWindowHalfHeight = r.Float("hitWindowHalfHeight", hitWindowHalfHeight);
  perfectThreshold = r.Float("perfectThreshold", perfectThreshold);
  goodThreshold = r.Float("goodThreshold", goodThreshold);

  startNoteSpeed = r.Float("startNoteSpeed", startNoteSpeed);
  speedAddOnHit = r.Float("speedAddOnHit", speedAddOnHit);
  maxNoteSpeed = r.Float("maxNoteSpeed", maxNoteSpeed);

  comboScoreMultiplierPerHit = r.Float("comboScoreMultiplierPerHit", comboScoreMultiplierPerHit);

  spawnInterval = r.Float("spawnInterval", spawnInterval);
  spawnIntervalRandomOffset = r.Vector2("spawnIntervalRandomOffset", spawnIntervalRandomOffset);
  despawnBelowHitZone = r.Float("despawnBelowHitZone", despawnBelowHitZone);

  randomizeSprite = r.Bool("randomizeSprite", randomizeSprite);
  // Unlike the scalars, a list is read without a fallback, and the result replaces the whole
  // member.
  noteSprites = r.List<std::string>("noteSprites", [](engine::AssetReader& item) { return item.NameValue("sprite"); });

  colorPerLane = r.Bool("colorPerLane", colorPerLane);
  // Each entry starts from a default-built colour, not from the previous entry, so channels left
  // out do not carry over between lanes.
  laneColors = r.List<engine::Color>("laneColors", [](engine::AssetReader& item) { return ReadColor(item, {}); });
  laneHueOffset = r.Float("laneHueOffset", laneHueOffset, 0, 1);
  laneSaturation = r.Float("laneSaturation", laneSaturation, 0, 1);
  laneValue = r.Float("laneValue", laneValue, 0, 1);
}

}  // namespace CodeBase
