/*
 * Loads the swipe settings field by field from an asset, passing the member's present value as the
 * fallback for most fields and editor bounds for many numbers. Each field is read on its own, so
 * no relation between two of them, such as start speed and maximum speed, is enforced here.
 */
#include "CodeBase/QTE/Swipes/SwipeArrowsConfig.h"

#include <limits>

#include "engine/assets/AssetReader.h"

namespace CodeBase {

namespace {
// Stands for an open upper end where a field has only a minimum.
constexpr float kNoUpperBound = std::numeric_limits<float>::max();

// Reads a colour channel by channel. A channel that is absent keeps the fallback's value, so an
// asset that gives only r changes the red and leaves g, b and a.
engine::Color ReadColor(engine::AssetReader& r, std::string_view field, engine::Color fallback) {
  engine::Color c = fallback;
  r.Object(field, [&c](engine::AssetReader& o) {
    c.r = o.Float("r", c.r);
    c.g = o.Float("g", c.g);
    c.b = o.Float("b", c.b);
    c.a = o.Float("a", c.a);
  });
  return c;
}
}  // namespace

void SwipeArrowsConfig::Read(engine::AssetReader& r) {
  // The minimum of 1 rules out a setting that allows no arrow at all.
  maxConcurrentArrows = r.Int("maxConcurrentArrows", maxConcurrentArrows, 1, std::numeric_limits<std::int32_t>::max());
  startSpeed = r.Float("startSpeed", startSpeed, 1, kNoUpperBound);
  maxSpeed = r.Float("maxSpeed", maxSpeed, 1, kNoUpperBound);
  // Read without bounds, so a negative value draws no range warning here. The same goes for the
  // miss tolerance and the random spacing offset.
  speedAddOnHit = r.Float("speedAddOnHit", speedAddOnHit);

  spawnSpacingPx = r.Float("spawnSpacingPx", spawnSpacingPx, 10, kNoUpperBound);
  spawnSpacingRandomOffset = r.Vector2("spawnSpacingRandomOffset", spawnSpacingRandomOffset);

  hitWindowHalfWidth = r.Float("hitWindowHalfWidth", hitWindowHalfWidth, 2, kNoUpperBound);
  useHitZoneRectForWindow = r.Bool("useHitZoneRectForWindow", useHitZoneRectForWindow);
  hitWindowScale = r.Float("hitWindowScale", hitWindowScale, 0.2f, 1.5f);
  missTolerance = r.Float("missTolerance", missTolerance);

  minSwipePixels = r.Float("minSwipePixels", minSwipePixels, 1, kNoUpperBound);
  // Zero is within the bounds because it means that a swipe has no time limit.
  maxSwipeDuration = r.Float("maxSwipeDuration", maxSwipeDuration, 0, kNoUpperBound);
  inputDebounceSeconds = r.Float("inputDebounceSeconds", inputDebounceSeconds, 0.03f, 0.25f);

  baseHitPoints = r.Int("baseHitPoints", baseHitPoints, 1, std::numeric_limits<std::int32_t>::max());
  perfectThreshold = r.Float("perfectThreshold", perfectThreshold, 1, kNoUpperBound);
  goodThreshold = r.Float("goodThreshold", goodThreshold, 1, kNoUpperBound);
  okMultiplier = r.Float("okMultiplier", okMultiplier, 0.1f, 5);
  goodMultiplier = r.Float("goodMultiplier", goodMultiplier, 0.1f, 5);
  perfectMultiplier = r.Float("perfectMultiplier", perfectMultiplier, 0.1f, 5);

  comboScoreMultiplierPerHit = r.Float("comboScoreMultiplierPerHit", comboScoreMultiplierPerHit, 0, 1);
  // The lower bound of 1 is the neutral multiplier, so a cap within the bounds never turns the
  // combo into a penalty.
  comboMultiplierCap = r.Float("comboMultiplierCap", comboMultiplierCap, 1, 5);

  // The picture names are read without a fallback, unlike the other fields. The second argument
  // gives the kind of asset that is named.
  leftSprite = r.Name("leftSprite", "sprite");
  rightSprite = r.Name("rightSprite", "sprite");
  upSprite = r.Name("upSprite", "sprite");
  downSprite = r.Name("downSprite", "sprite");

  colorPerDirection = r.Bool("colorPerDirection", colorPerDirection);
  leftColor = ReadColor(r, "leftColor", leftColor);
  rightColor = ReadColor(r, "rightColor", rightColor);
  upColor = ReadColor(r, "upColor", upColor);
  downColor = ReadColor(r, "downColor", downColor);

  resetSpeedOnMiss = r.Bool("resetSpeedOnMiss", resetSpeedOnMiss);
  resetComboOnMiss = r.Bool("resetComboOnMiss", resetComboOnMiss);

  hueOffset = r.Float("hueOffset", hueOffset, 0, 1);
}

}  // namespace CodeBase
