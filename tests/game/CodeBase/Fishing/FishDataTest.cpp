/*
 * Checks fish data from two sides: the shipped files as a whole, and small JSON texts that provoke
 * warnings and errors. The shipped data goes through LoadGameData and is read back from the shared
 * asset database, where guids and pictures must be unique. The other tests set up their own
 * AssetLoader, feed it texts under made-up file names and search the joined messages for the file
 * name followed by the field, so the form of those messages is part of what is tested.
 */
#include "CodeBase/Fishing/FishData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <string>

#include "CodeBase/Fishing/FishRarityGroup.h"
#include "CodeBase/Infrastructure/GameData.h"
#include "Lines.h"
#include "Scenes/SceneNames.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetLoader.h"
#include "engine/localisation/Localization.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/SpriteRegistry.h"

using namespace CodeBase;
using testsupport::Joined;

namespace {

// Accepts 36 characters grouped 8-4-4-4-12 with lower-case hex digits; upper case fails. The cast
// matters because isdigit is undefined for negative char values.
bool IsStandardGuid(const std::string& g) {
  if (g.size() != 36) return false;
  for (std::size_t i = 0; i < g.size(); ++i) {
    const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
    if (dash ? g[i] != '-' : !(std::isdigit(static_cast<unsigned char>(g[i])) || (g[i] >= 'a' && g[i] <= 'f')))
      return false;
  }
  return true;
}

// Gives a fish that is complete except for rarity and guid, which the caller passes as JSON
// members. The fixed part ends in a comma, so fields must hold at least one member and no trailing
// comma.
std::string FishText(const std::string& fields) {
  return R"({ "kind": "Data/Fishing/Fish", "fishName": {"table": "Fish", "key": "CarpName"},
    "fishDescription": {"table": "Fish", "key": "CarpDescription"}, "fishSprite": "fish_carp",
    "fishPrefab": "FishModel/fish_carp", )" + fields + " }";
}

}  // namespace

// The forest's pool: every fish its own file, picture, texts in both languages, model and fixed
// identity, with common, rare and mythical ones.
TEST(FishData, ShippedFishAreCompleteAndEachHasItsOwnIdentity) {
  engine::Engine e;
  Scenes::RegisterAll();
  ASSERT_TRUE(LoadGameData(DefaultDataDirectory()).empty());
  const auto fish = engine::AssetDatabase::Shared().All<FishData>();
  ASSERT_GE(fish.size(), 9u);

  engine::Localization strings;
  std::vector<std::string> errors;
  ASSERT_TRUE(strings.LoadDirectory(DefaultDataDirectory() / ".." / "locales", &errors)) << Joined(errors);
  // A duplicate shows up at the end as a set smaller than the list of fish.
  std::set<std::string> guids, sprites;
  // Rarity up to 30 counts as common, 31 to 70 as rare and anything above as mythical.
  int common = 0, rare = 0, mythical = 0;
  for (const FishData* f : fish) {
    SCOPED_TRACE(f->FileName());
    EXPECT_EQ(f->FileName().rfind("Fishing/Fish/", 0), 0u);
    EXPECT_EQ(f->FileName().find(' '), std::string::npos);
    EXPECT_TRUE(IsStandardGuid(f->guid)) << f->guid;
    guids.insert(f->guid);
    sprites.insert(f->fishSprite);
    ASSERT_NE(engine::ui::SpriteRegistry::Shared().Find(f->fishSprite), nullptr);
    for (const engine::LocalizedString& s : {f->fishName, f->fishDescription}) {
      // A text that resolves to its own key counts as missing, and a Russian text equal to the
      // English one as untranslated, so a name spelled alike in both languages would fail.
      const std::string en = strings.Resolve("en", s.table, s.key);
      EXPECT_NE(en, s.key);
      EXPECT_NE(strings.Resolve("ru", s.table, s.key), en) << "translated";
    }
    auto* model = engine::Instantiate<engine::SpriteRenderer>(f->fishPrefab, nullptr);
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->sprite, f->fishSprite);
    (f->rarity <= 30 ? common : f->rarity <= 70 ? rare : mythical) += 1;
  }
  EXPECT_EQ(guids.size(), fish.size());
  EXPECT_EQ(sprites.size(), fish.size());
  EXPECT_GE(common, 1);
  EXPECT_GE(rare, 1);
  EXPECT_GE(mythical, 1);
}

TEST(FishData, RarityOutsideItsRangeIsClampedWithAWarning) {
  engine::Engine e;
  engine::LogCapture quiet;
  // The accepted range is 1 to 100: 0 and -7 read as 1 and 150 as 100, each with a warning, while
  // 1 and 100 pass unchanged and must raise none.
  struct Case {
    int stored, read;
  } cases[] = {{0, 1}, {-7, 1}, {1, 1}, {100, 100}, {150, 100}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    engine::AssetLoader loader;
    LoadSprites();
    ConfigureDataLoader(loader);
    auto result = loader.LoadTexts(
        {{"Fishing/Fish/Odd.json", FishText(R"("rarity": )" + std::to_string(c.stored) + R"(, "guid": "g-1")")}});
    const FishData* f = result.assets->First<FishData>();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->rarity, c.read);
    const bool warned = Joined(result.warnings).find("Fishing/Fish/Odd.json: rarity: ") != std::string::npos;
    EXPECT_EQ(warned, c.stored != c.read);
  }
}

// An identity is never made at load: a missing, empty or shared one stops the load, naming the file.
TEST(FishData, MissingEmptyOrSharedGuidIsAnErrorNamingTheFile) {
  engine::Engine e;
  engine::LogCapture quiet;
  LoadSprites();
  engine::AssetLoader loader;
  ConfigureDataLoader(loader);
  auto result = loader.LoadTexts({
      {"Fishing/Fish/NoGuid.json", FishText(R"("rarity": 5)")},
      {"Fishing/Fish/Empty.json", FishText(R"("rarity": 5, "guid": "")")},
      {"Fishing/Fish/A.json", FishText(R"("rarity": 5, "guid": "0f6a1e0c-2b5f-4c55-9d0e-1b7c3f2a9e11")")},
      {"Fishing/Fish/B.json", FishText(R"("rarity": 9, "guid": "0f6a1e0c-2b5f-4c55-9d0e-1b7c3f2a9e11")")},
      {"Fishing/Fish/C.json", FishText(R"("rarity": 9, "guid": "7d3b0c1e-55aa-4f0b-8c21-3e9d4a6b2f70")")},
  });
  const std::string errors = Joined(result.errors);
  // A and B share a guid and both get an error, with A's pointing to B. C has a guid of its own
  // and must not be mentioned at all.
  EXPECT_NE(errors.find("Fishing/Fish/NoGuid.json: guid: missing or empty"), std::string::npos) << errors;
  EXPECT_NE(errors.find("Fishing/Fish/Empty.json: guid: missing or empty"), std::string::npos) << errors;
  EXPECT_NE(errors.find("Fishing/Fish/A.json: guid: \"0f6a1e0c-2b5f-4c55-9d0e-1b7c3f2a9e11\" is also the guid of "
                        "Fishing/Fish/B.json"),
            std::string::npos)
      << errors;
  EXPECT_NE(errors.find("Fishing/Fish/B.json: guid: "), std::string::npos) << errors;
  EXPECT_EQ(errors.find("Fishing/Fish/C.json"), std::string::npos) << errors;
  // This check applies if the faulty fish is still among the loaded assets; its guid must then be
  // empty.
  for (const FishData* f : result.assets->All<FishData>()) {
    if (f->FileName() == "Fishing/Fish/NoGuid.json") {
      EXPECT_TRUE(f->guid.empty()) << "nothing made up";
    }
  }
}

TEST(FishData, MissingTextsPictureOrModelNameFileAndField) {
  engine::Engine e;
  engine::LogCapture quiet;
  LoadSprites();
  engine::AssetLoader loader;
  ConfigureDataLoader(loader);
  // Three fields are left out and two name things that do not exist. All five must be reported
  // from one load, so loading may not stop at the first error.
  auto result = loader.LoadTexts({{"Fishing/Fish/Bare.json", R"({ "kind": "Data/Fishing/Fish", "guid": "x",
      "fishSprite": "no_such_picture", "fishPrefab": "FishModel/none" })"}});
  const std::string errors = Joined(result.errors);
  for (const char* field : {"rarity", "fishName", "fishDescription", "fishSprite", "fishPrefab"})
    EXPECT_NE(errors.find(std::string("Fishing/Fish/Bare.json: ") + field + ": "), std::string::npos)
        << field << "\n" << errors;
}
