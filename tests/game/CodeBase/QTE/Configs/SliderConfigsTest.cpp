/*
 * Tests the balance assets of four slider kinds, from JSON text or the shipped data directory to
 * the config object a slider reads. Most tests feed one small JSON file through LoadOne, take the
 * config out of the result, and check its values together with the warnings or errors the load
 * gathered. Values flattens a config to floats, so a whole object can be compared with a freshly
 * built one, whose member initialisers stand for the code defaults. One test skips the loader and
 * calls ApplyBalancedDefaults and OnValidate directly.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CodeBase/Infrastructure/GameData.h"
#include "CodeBase/QTE/Configs/FishingSliderConfig.h"
#include "CodeBase/QTE/Configs/ForceSliderConfig.h"
#include "CodeBase/QTE/Configs/RadialSliderConfig.h"
#include "CodeBase/QTE/Configs/VerticalSliderConfig.h"
#include "Lines.h"
#include "Scenes/SceneNames.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetLoader.h"

using namespace SliderScoring::Configs;
using testsupport::Joined;

namespace {

// Every value of a config, its class's fields after its bases', so two configs compare as a whole.
std::vector<float> Values(const ScoringSliderConfig& c) {
  // A field added to a config class has to be added here as well, or the comparisons with the
  // defaults pass without looking at it. The _initialized flag is left out on purpose of the
  // comparison: tests check it separately.
  std::vector<float> v{c.baseSpeed, c.speedStep, c.maxSpeed, c.basePointsPerTap, c.scoreMultiplier,
                       c.minHitFactorInZone, c.excellentBonus, c.goodBonus};
  for (const engine::Color& col : {c.excellentColor, c.goodColor, c.missColor}) v.insert(v.end(), {col.r, col.g, col.b, col.a});
  // The casts are not exclusive. A fishing config is also a vertical one, so it passes this cast
  // and the last one: 20 shared floats, 2 vertical and 10 fishing make 32. A radial config gives
  // 22 and a force config 30.
  if (auto* vert = dynamic_cast<const VerticalSliderConfig*>(&c)) v.insert(v.end(), {vert->goodZoneHeight, vert->excellentThreshold01});
  if (auto* rad = dynamic_cast<const RadialSliderConfig*>(&c)) v.insert(v.end(), {rad->goodZoneAngle, rad->excellentThreshold01});
  if (auto* f = dynamic_cast<const ForceSliderConfig*>(&c))
    v.insert(v.end(), {f->goodMinValue01, f->excellentMinValue01, f->baseGainPerTap, f->bonusGainPerTapAtMaxRate,
                       f->maxTapsPerSecond, f->decayPerSecond, f->valuePointsBoost, f->targetCenter01, f->goodRadius01,
                       f->excellentRadius01});
  if (auto* f = dynamic_cast<const FishingSliderConfig*>(&c))
    v.insert(v.end(), {f->progressPerScore, f->progressExcellentMultiplier, f->progressMax, f->speedAddOnCatch,
                       f->speedMulOnCatch, f->goodZoneHeightMulPerCatch, f->excellentThresholdMulPerCatch,
                       f->recordMultiplierMulPerCatch, f->minGoodZoneHeight, f->minExcellentThreshold01});
  return v;
}

// Each call builds its own loader, so one case cannot leave assets or messages to the next. The
// file name needs no file on disk; it is the prefix the tests look for in warnings and errors.
// Callers keep the result in a local while they read the config pointer taken from its assets.
engine::AssetLoadResult LoadOne(const std::string& file, const std::string& text) {
  engine::AssetLoader loader;
  loader.RegisterKind<VerticalSliderConfig>(VerticalSliderConfig::kKind);
  loader.RegisterKind<RadialSliderConfig>(RadialSliderConfig::kKind);
  loader.RegisterKind<ForceSliderConfig>(ForceSliderConfig::kKind);
  loader.RegisterKind<FishingSliderConfig>(FishingSliderConfig::kKind);
  return loader.LoadTexts({{file, text}});
}

}  // namespace

TEST(SliderConfigs, ShippedAssetsCarryTheCodeDefaultsAndLoadQuietly) {
  engine::Engine e;
  Scenes::RegisterAll();
  // The capture has to exist before the load, or lines logged during it would be missed.
  engine::LogCapture log;
  ASSERT_TRUE(CodeBase::LoadGameData(CodeBase::DefaultDataDirectory()).empty());
  // Only lines that mention a scoring asset fail the test; other assets may log what they like.
  for (const engine::LogLine& line : log.Lines())
    EXPECT_EQ(line.text.find("Scoring/"), std::string::npos) << line.text;
  const engine::AssetDatabase& db = engine::AssetDatabase::Shared();

  const auto* vertical = db.Get<VerticalSliderConfig>("Scoring/VerticalSliderConfig");
  const auto* radial = db.Get<RadialSliderConfig>("Scoring/RadialSliderConfig");
  const auto* force = db.Get<ForceSliderConfig>("Scoring/ForceSliderConfig");
  const auto* fishing = db.Get<FishingSliderConfig>("Scoring/FishingSliderConfig");
  // Stops here on a missing asset, since the comparisons below dereference all four pointers.
  ASSERT_TRUE(vertical && radial && force && fishing);
  // The vectors compare with exact float equality, so a shipped number that differs even slightly
  // from the code default fails.
  EXPECT_EQ(Values(*vertical), Values(VerticalSliderConfig{}));
  EXPECT_EQ(Values(*radial), Values(RadialSliderConfig{}));
  EXPECT_EQ(Values(*force), Values(ForceSliderConfig{}));
  EXPECT_EQ(Values(*fishing), Values(FishingSliderConfig{}));
  // The fishing balance is a vertical one: a vertical slider can play it.
  EXPECT_NE(dynamic_cast<const VerticalSliderConfig*>(fishing), nullptr);
  // Asking for an existing asset by a type it does not have gives null, not a wrongly typed
  // pointer.
  EXPECT_EQ(db.Get<VerticalSliderConfig>("Scoring/RadialSliderConfig"), nullptr);
  for (const ScoringSliderConfig* c : db.All<ScoringSliderConfig>()) EXPECT_TRUE(c->_initialized) << c->AssetName();
}

// The load step gives an uninitialised asset the defaults once; a marked asset keeps its values.
TEST(SliderConfigs, TheLoadStepAppliesTheDefaultsOnlyToAnAssetNotYetInitialised) {
  engine::Engine e;
  engine::LogCapture quiet;
  struct Case {
    const char* flag;  // the "_initialized" member, or nothing
    // True when the load is expected to replace the file's values with the code defaults. A
    // missing flag counts the same as false.
    bool defaults;
  } cases[] = {{R"("_initialized": false,)", true}, {"", true}, {R"("_initialized": true,)", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.flag);
    // The flag text carries its own trailing comma, so the empty case still leaves valid JSON. The
    // values that follow are within bounds, so the marked case can expect no warnings at all.
    auto result = LoadOne("Scoring/Fishing.json", std::string(R"({ "kind": "Data/Scoring/Fishing Slider Config", )") +
                                                      c.flag + R"( "baseSpeed": 50, "goodZoneHeight": 0.4,
        "progressMax": 2, "goodColor": {"r": 0, "g": 0, "b": 1} })");
    ASSERT_TRUE(result.Ok()) << Joined(result.errors);
    const auto* cfg = result.assets->First<FishingSliderConfig>();
    ASSERT_NE(cfg, nullptr);
    // Holds in all three cases: the load step marks the asset once it has filled it, so the
    // defaults are not applied to it again.
    EXPECT_TRUE(cfg->_initialized);
    if (c.defaults) {
      // The file's own numbers are dropped, not merged: baseSpeed 50 and goodZoneHeight 0.4 are
      // both gone after the defaults.
      EXPECT_EQ(Values(*cfg), Values(FishingSliderConfig{}));
      EXPECT_NE(Joined(result.warnings).find("Scoring/Fishing.json: _initialized: not set"), std::string::npos);
    } else {
      EXPECT_FLOAT_EQ(cfg->baseSpeed, 50);
      EXPECT_FLOAT_EQ(cfg->goodZoneHeight, 0.4f);
      EXPECT_FLOAT_EQ(cfg->progressMax, 2);
      EXPECT_EQ(cfg->goodColor, (engine::Color{0, 0, 1, 1}));  // a channel left out keeps the default
      EXPECT_FLOAT_EQ(cfg->maxSpeed, 360);                       // a field left out keeps the default
      EXPECT_TRUE(result.warnings.empty()) << Joined(result.warnings);
    }
  }
}

// Values out of bounds are held within them at load, each change a warning on its field.
TEST(SliderConfigs, ValidationHoldsValuesWithinBoundsAndNamesEachField) {
  engine::Engine e;
  engine::LogCapture quiet;
  struct Case {
    const char* kind;
    const char* fields;
    // Only this field's warning is looked for. Where a row breaks several bounds, the others are
    // checked by their resulting values alone.
    const char* warnedField;
    std::function<void(const ScoringSliderConfig&)> expect;
  } cases[] = {
      {"Vertical", R"("baseSpeed": 200, "maxSpeed": 150)", "maxSpeed",
       [](const ScoringSliderConfig& c) { EXPECT_FLOAT_EQ(c.maxSpeed, 200); }},
      // The base speed is fixed first, so the cap raised to it is positive too.
      {"Vertical", R"("baseSpeed": -5, "maxSpeed": -10)", "baseSpeed",
       [](const ScoringSliderConfig& c) {
         // Two steps: -5 is raised to 0.1, then maxSpeed -10, being below the base speed, is
         // raised to 0.1 too. In the opposite order the cap would first be lifted to -5 and stay
         // there.
         EXPECT_FLOAT_EQ(c.baseSpeed, 0.1f);
         EXPECT_FLOAT_EQ(c.maxSpeed, 0.1f);
       }},
      {"Radial", R"("speedStep": 0, "scoreMultiplier": 0.5, "minHitFactorInZone": 0.7)", "speedStep",
       [](const ScoringSliderConfig& c) {
         // Three independent bounds in one row: the step is raised from 0 to 0.1, the multiplier
         // from 0.5 to 1, and the hit factor lowered from 0.7 to 0.5.
         EXPECT_FLOAT_EQ(c.speedStep, 0.1f);
         EXPECT_FLOAT_EQ(c.scoreMultiplier, 1);
         EXPECT_FLOAT_EQ(c.minHitFactorInZone, 0.5f);
       }},
      {"Vertical", R"("goodZoneHeight": 0.95, "excellentThreshold01": 1.5)", "goodZoneHeight",
       [](const ScoringSliderConfig& c) {
         // The cast is to a reference, so a config of the wrong class throws and fails the test
         // instead of giving a null to dereference.
         auto& v = dynamic_cast<const VerticalSliderConfig&>(c);
         EXPECT_FLOAT_EQ(v.goodZoneHeight, 0.9f);
         EXPECT_FLOAT_EQ(v.excellentThreshold01, 1);
       }},
      {"Radial", R"("goodZoneAngle": 1, "excellentThreshold01": -0.2)", "goodZoneAngle",
       [](const ScoringSliderConfig& c) {
         auto& r = dynamic_cast<const RadialSliderConfig&>(c);
         EXPECT_FLOAT_EQ(r.goodZoneAngle, 2);
         EXPECT_FLOAT_EQ(r.excellentThreshold01, 0);
       }},
      {"Force", R"("excellentRadius01": 0.3, "goodRadius01": 0.25, "maxTapsPerSecond": 40, "decayPerSecond": 0)",
       "excellentRadius01",
       [](const ScoringSliderConfig& c) {
         auto& f = dynamic_cast<const ForceSliderConfig&>(c);
         // This bound is relative: the excellent radius 0.3 is cut to the good radius 0.25, so the
         // excellent core cannot reach outside the good band.
         EXPECT_FLOAT_EQ(f.excellentRadius01, 0.25f);
         EXPECT_FLOAT_EQ(f.maxTapsPerSecond, 20);
         EXPECT_FLOAT_EQ(f.decayPerSecond, 0.05f);
       }},
      {"Force", R"("goodMinValue01": 0.5, "excellentMinValue01": 0.3, "targetCenter01": 1.2)", "excellentMinValue01",
       [](const ScoringSliderConfig& c) {
         auto& f = dynamic_cast<const ForceSliderConfig&>(c);
         // Here the pair is mended upwards: the excellent minimum 0.3 is raised to the good
         // minimum 0.5, which itself stays.
         EXPECT_FLOAT_EQ(f.excellentMinValue01, 0.5f);
         EXPECT_FLOAT_EQ(f.targetCenter01, 1);
       }},
      // The fishing asset runs the vertical rules, then its own.
      {"Fishing", R"("goodZoneHeight": 0.01, "minGoodZoneHeight": 0.95, "minExcellentThreshold01": 2)",
       "minGoodZoneHeight",
       [](const ScoringSliderConfig& c) {
         auto& f = dynamic_cast<const FishingSliderConfig&>(c);
         // The height is raised only to the vertical floor of 0.02. The file's minGoodZoneHeight,
         // held to 0.9, does not lift it at load.
         EXPECT_FLOAT_EQ(f.goodZoneHeight, 0.02f);
         EXPECT_FLOAT_EQ(f.minGoodZoneHeight, 0.9f);
         EXPECT_FLOAT_EQ(f.minExcellentThreshold01, 1);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fields);
    // The kind word builds both the file name and the kind string: "Radial" gives
    // Scoring/Radial.json and "Data/Scoring/Radial Slider Config".
    const std::string file = std::string("Scoring/") + c.kind + ".json";
    // The asset must be marked as initialised, otherwise the load step would put the defaults over
    // the bad values and no bound would be tested.
    auto result = LoadOne(file, std::string(R"({ "kind": "Data/Scoring/)") + c.kind +
                                    R"( Slider Config", "_initialized": true, )" + c.fields + " }");
    ASSERT_TRUE(result.Ok()) << Joined(result.errors);
    const auto* cfg = result.assets->First<ScoringSliderConfig>();
    ASSERT_NE(cfg, nullptr);
    c.expect(*cfg);
    EXPECT_NE(Joined(result.warnings).find(file + ": " + c.warnedField + ": "), std::string::npos)
        << Joined(result.warnings);
  }
}

TEST(SliderConfigs, ApplyBalancedDefaultsRestoresEveryLevelOfTheClassAtOnce) {
  // Changes a field at each level of the class chain, so a restore that forgot to call its base's
  // version would show up in the comparison.
  FishingSliderConfig cfg;
  cfg.baseSpeed = 10;             // shared
  cfg.goodZoneHeight = 0.5f;      // vertical
  cfg.recordMultiplierMulPerCatch = 2;  // fishing
  cfg.goodColor = {0, 0, 0, 0};
  cfg._initialized = true;
  cfg.ApplyBalancedDefaults();
  EXPECT_EQ(Values(cfg), Values(FishingSliderConfig{}));
  EXPECT_TRUE(cfg._initialized) << "the flag is the load step's, not the defaults'";

  // Validation of the defaults changes nothing and reports nothing.
  std::vector<std::string> changes;
  // OnValidate calls back once for a change it makes, with the field's name first. The defaults
  // must therefore lie within their own bounds, or each load of a default asset would warn.
  cfg.OnValidate([&](std::string_view field, const std::string&) { changes.emplace_back(field); });
  EXPECT_TRUE(changes.empty()) << Joined(changes);
  EXPECT_EQ(Values(cfg), Values(FishingSliderConfig{}));
}

TEST(SliderConfigs, MalformedValuesStopTheLoadNamingFileAndField) {
  engine::Engine e;
  engine::LogCapture quiet;
  // Two fields have the wrong JSON type, a string for a number and an array for a colour object.
  // Both must be reported, so reading goes on past the first bad field.
  auto result = LoadOne("Scoring/Broken.json", R"({ "kind": "Data/Scoring/Radial Slider Config", "_initialized": true,
      "goodZoneAngle": "wide", "goodColor": [1, 0, 0] })");
  const std::string errors = Joined(result.errors);
  EXPECT_NE(errors.find("Scoring/Broken.json: goodZoneAngle: "), std::string::npos) << errors;
  EXPECT_NE(errors.find("Scoring/Broken.json: goodColor: "), std::string::npos) << errors;
}
