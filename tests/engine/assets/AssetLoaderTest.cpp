/*
 * Checks how JSON texts or a folder become data assets. The kind field picks a registered class,
 * whose Read pulls typed fields through AssetReader; problems are collected as lines that name
 * file and field. MakeLoader registers the kinds, one prefab and one sprite name, and each test
 * loads texts and inspects the assets, errors and warnings. References may point at files read
 * later, and OnLoaded hooks are held back when the load has errors.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "TempDir.h"
#include "engine/Log.h"
#include "engine/assets/AssetLoader.h"

using engine::AssetLoader;
using engine::AssetReader;
using engine::OutOfRange;

namespace {

enum class Mood { Calm, Angry };

struct Level {
  int threshold = 0;
  float factor = 1;
};

class Config : public engine::DataAsset {
 public:
  int count = 0;
  float interval = 1;
  float chance = 0;
  std::string title;
  bool on = false;
  Mood mood = Mood::Calm;
  std::vector<Level> levels;
  std::vector<std::string> tags;
  const Config* next = nullptr;
  const engine::Prefab* prefab = nullptr;
  std::string sprite;
  int loadedHookRuns = 0;
  // Stays -1 if the hook did not run or had no next, which a start value of 0 could not tell from
  // a real count.
  int nextCountAtHook = -1;

  void Read(AssetReader& r) override {
    count = r.Int("count");
    // The numbers are the fallback, the lowest and the highest value. A value outside is warned
    // about and, with Clamp, moved to the bound: 0 becomes 0.01.
    interval = r.Float("interval", 1, 0.01f, 60, OutOfRange::Clamp);  // 0 would spin forever
    chance = r.Float("chance", 0, 0, 1);
    title = r.String("title");
    on = r.Bool("on");
    // The file may give a name or an index into this list, so the list has to follow the enum's
    // order.
    mood = r.Enum("mood", Mood::Calm, {"Calm", "Angry"});
    // Each element gets its own reader, which is how a message can say levels[1].factor.
    levels = r.List<Level>("levels", [](AssetReader& item) {
      Level l;
      l.threshold = item.Int("threshold");
      l.factor = item.Float("factor", 1);
      return l;
    });
    tags = r.StringList("tags");
    // A derived kind fits too: a.json names a Data/Special here.
    next = r.Asset<Config>("next");
    prefab = r.PrefabRef("prefab");
    // One argument is the JSON field, the other the name set from AddNameSet that the value is
    // checked against.
    sprite = r.Name("sprite", "sprite");
  }
  void OnLoaded() override {
    ++loadedHookRuns;
    // Reads the other asset's field here, not in Read, where that file may still be unread.
    if (next) nextCountAtHook = next->count;
  }
};

class Special : public Config {
 public:
  int extra = 0;
  void Read(AssetReader& r) override {
    // Without this call the inherited fields would keep their defaults.
    Config::Read(r);
    extra = r.Int("extra");
  }
};

// Has no fields and no relation to Config, so it serves as the asset of the wrong kind.
class Other : public engine::DataAsset {
 public:
  void Read(AssetReader&) override {}
};

AssetLoader MakeLoader() {
  AssetLoader loader;
  loader.RegisterKind<Config>("Data/Config");
  loader.RegisterKind<Special>("Data/Special");
  loader.RegisterKind<Other>("Data/Other");
  // A load only looks the prefab up by name; building it would abort the test.
  loader.AddPrefab({"Coin", [](engine::GameObject*) -> engine::GameObject& { std::abort(); }});
  loader.AddNameSet("sprite", [](std::string_view n) { return n == "like.png"; });
  return loader;
}

bool AnyContains(const std::vector<std::string>& lines, const std::string& fragment) {
  return std::any_of(lines.begin(), lines.end(), [&](auto& l) { return l.find(fragment) != std::string::npos; });
}

}  // namespace

TEST(AssetLoader, ReadsFieldsReferencesAndKindsAcrossFiles) {
  engine::LogCapture log;
  auto r = MakeLoader().LoadTexts({
      {"a.json", R"({"kind":"Data/Config","count":3,"interval":0.5,"title":"Ёлка","on":true,"mood":"Angry",
                    "levels":[{"threshold":10,"factor":1.5},{"threshold":20}],"tags":["x","y"],
                    "next":"sub/b","prefab":"Coin","sprite":"like.png"})"},
      {"sub/b.json", R"({"kind":"Data/Special","count":7,"mood":1,"extra":9,"next":null})"},
  });
  // The message is evaluated only when the check fails, so front() is not called on an empty list.
  ASSERT_TRUE(r.Ok()) << r.errors.front();
  EXPECT_TRUE(r.warnings.empty());
  auto* a = r.assets->Get<Config>("a");
  ASSERT_TRUE(a);
  EXPECT_EQ(a->count, 3);
  EXPECT_EQ(a->interval, 0.5f);
  EXPECT_EQ(a->title, "Ёлка");
  EXPECT_TRUE(a->on);
  EXPECT_EQ(a->mood, Mood::Angry);
  ASSERT_EQ(a->levels.size(), 2u);
  EXPECT_EQ(a->levels[1].threshold, 20);
  EXPECT_EQ(a->levels[1].factor, 1.0f);
  EXPECT_EQ(a->tags, (std::vector<std::string>{"x", "y"}));
  EXPECT_EQ(a->prefab->name, "Coin");
  EXPECT_EQ(a->sprite, "like.png");
  // The reference points at an asset read later in file order; the hook sees it filled.
  auto* b = r.assets->Get<Config>("sub/b");
  ASSERT_EQ(a->next, b);
  EXPECT_EQ(a->nextCountAtHook, 7);
  EXPECT_EQ(a->loadedHookRuns, 1);
  // The class follows the kind in the file, not the type asked for: b was fetched as a Config and
  // is a Special.
  EXPECT_NE(dynamic_cast<const Special*>(b), nullptr);
  EXPECT_EQ(dynamic_cast<const Special*>(a), nullptr);
  // Special derives from Config, so both assets count.
  EXPECT_EQ(r.assets->All<Config>().size(), 2u);
  EXPECT_EQ(b->Kind(), "Data/Special");
  EXPECT_EQ(b->FileName(), "sub/b.json");
}

TEST(AssetLoader, EveryErrorNamesFileAndField) {
  struct Case {
    const char* name;
    std::string text;
    std::string error;
  } cases[] = {
      {"not json", R"({"kind":"Data/Config",)", "bad.json: not valid JSON"},
      {"not an object", R"([1])", "bad.json: expected a JSON object"},
      {"no kind", R"({"count":1})", "bad.json: kind: missing"},
      {"unknown kind", R"({"kind":"Data/Nope"})", "bad.json: kind: unknown kind \"Data/Nope\""},
      {"wrong type", R"({"kind":"Data/Config","count":"3"})", "bad.json: count: expected a whole number, found string"},
      {"fraction", R"({"kind":"Data/Config","count":1.5})", "bad.json: count: expected a whole number"},
      {"too big", R"({"kind":"Data/Config","count":3000000000})", "bad.json: count: value 3000000000 does not fit"},
      {"bool", R"({"kind":"Data/Config","on":1})", "bad.json: on: expected true or false"},
      {"enum out of range", R"({"kind":"Data/Config","mood":5})", "bad.json: mood: value 5 is not one of 0..1"},
      {"enum name", R"({"kind":"Data/Config","mood":"Happy"})", "bad.json: mood: unknown value \"Happy\""},
      {"nested field", R"({"kind":"Data/Config","levels":[{},{"factor":"x"}]})",
       "bad.json: levels[1].factor: expected a number, found string"},
      {"not a list", R"({"kind":"Data/Config","tags":"x"})", "bad.json: tags: expected a list"},
      {"list element", R"({"kind":"Data/Config","tags":["x",2]})", "bad.json: tags[1]: expected a text"},
      {"missing asset", R"({"kind":"Data/Config","next":"ghost"})", "bad.json: next: no asset named \"ghost\""},
      {"asset of wrong kind", R"({"kind":"Data/Config","next":"other"})",
       "bad.json: next: \"other\" is a Data/Other, which does not fit here"},
      {"missing prefab", R"({"kind":"Data/Config","prefab":"Ghost"})", "bad.json: prefab: no prefab named \"Ghost\""},
      {"missing sprite", R"({"kind":"Data/Config","sprite":"x.png"})", "bad.json: sprite: no sprite named \"x.png\""},
      {"duplicate name", R"({"kind":"Data/Other"})", "bad.json: another asset is named \"bad\" (./bad.json)"},
  };
  // Each text is loaded next to a valid other.json, which the wrong-kind case refers to.
  for (auto& c : cases) {
    engine::LogCapture log;
    std::vector<std::pair<std::string, std::string>> files{{"bad.json", c.text}, {"other.json", R"({"kind":"Data/Other"})"}};
    // Two different paths that give the same asset name, bad. It goes in front, so bad.json is the
    // second one read and the one that gets the error.
    if (std::string(c.name) == "duplicate name") files.insert(files.begin(), {"./bad.json", R"({"kind":"Data/Other"})"});
    auto r = MakeLoader().LoadTexts(files);
    EXPECT_FALSE(r.Ok()) << c.name;
    // Looks for a part of a line, so a case may give just the start of a message.
    EXPECT_TRUE(AnyContains(r.errors, c.error)) << c.name << ": " << (r.errors.empty() ? "" : r.errors.front());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.error)) << c.name;
  }
}

TEST(AssetLoader, CollectsEveryErrorAndSkipsHooks) {
  auto r = MakeLoader().LoadTexts({
      {"one.json", R"({"kind":"Data/Config","count":"x","on":"y","next":"nobody"})"},
      {"two.json", R"({"kind":"Nope"})"},
      {"three.json", R"({"kind":"Data/Config","count":2})"},
  });
  // one.json gives three, for count, on and next, and two.json one: a bad field or file does not
  // stop the reading of the rest.
  EXPECT_EQ(r.errors.size(), 4u);
  // three.json has no error of its own and is in the result, yet errors elsewhere hold back its
  // hook.
  EXPECT_EQ(r.assets->Get<Config>("three")->loadedHookRuns, 0);
}

TEST(AssetLoader, RangesWarnAndClampOnlyWhereAsked) {
  engine::LogCapture log;
  auto r = MakeLoader().LoadTexts({{"c.json", R"({"kind":"Data/Config","interval":0,"chance":1.5,"colour":"red",
                                                  "levels":[{"threshold":1,"extra":2}]})"}});
  ASSERT_TRUE(r.Ok());
  auto* c = r.assets->Get<Config>("c");
  EXPECT_EQ(c->interval, 0.01f);  // clamped: a zero interval would never advance
  EXPECT_EQ(c->chance, 1.5f);     // only warned
  EXPECT_TRUE(AnyContains(r.warnings, "c.json: interval: value 0 is outside 0.01..60; using 0.01"));
  EXPECT_TRUE(AnyContains(r.warnings, "c.json: chance: value 1.5 is outside 0..1"));
  EXPECT_TRUE(AnyContains(r.warnings, "c.json: colour: unknown field"));
  EXPECT_TRUE(AnyContains(r.warnings, "c.json: levels[0].extra: unknown field"));
  // The four lines above and no others: known fields that the text leaves out give no warning.
  EXPECT_EQ(r.warnings.size(), 4u);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 4);
}

TEST(AssetLoader, DirectoryLoadAndRequiredKinds) {
  testsupport::TempDir dir;
  std::filesystem::create_directories(dir / "sub");
  testsupport::WriteFileText(dir / "sub" / "x.json", R"({"kind":"Data/Other"})");
  testsupport::WriteFileText(dir / "notes.txt", "ignored");
  engine::LogCapture log;
  AssetLoader loader = MakeLoader();
  loader.Require("Data/Other");
  auto ok = loader.LoadDirectory(dir.Path());
  ASSERT_TRUE(ok.Ok());
  EXPECT_EQ(ok.assets->Size(), 1u);
  // File names are relative to the loaded folder, and notes.txt did not become an asset.
  EXPECT_EQ(ok.assets->First<Other>()->FileName(), "sub/x.json");

  // Requirements add up on one loader. Data/Other is still met by sub/x.json, so the single error
  // is about Data/Config.
  loader.Require("Data/Config");
  auto missing = loader.LoadDirectory(dir.Path());
  ASSERT_EQ(missing.errors.size(), 1u);
  EXPECT_EQ(missing.errors[0], "Data/Config: no asset of this kind (its file is missing)");

  // A missing folder comes back as an error line in the result.
  auto noDir = loader.LoadDirectory(dir / "absent");
  EXPECT_TRUE(AnyContains(noDir.errors, "data folder not found"));
}
