// Readers for localised names, curves, vectors and animation sets; asset names by path; checks
// that run once the whole load is read.
#include <gtest/gtest.h>

#include <algorithm>

#include "Lines.h"
#include "engine/Log.h"
#include "engine/assets/AssetCheck.h"
#include "engine/assets/AssetLoader.h"
#include "engine/localisation/Localization.h"
#include "engine/render/AnimationSetAsset.h"

using engine::AssetLoader;
using engine::AssetReader;

namespace {

// A second kind that an Item looks up in its check to learn the highest valid level.
class Limits : public engine::DataAsset {
 public:
  int maxLevel = 0;
  void Read(AssetReader& r) override { maxLevel = r.Int("maxLevel"); }
};

class Item : public engine::DataAsset {
 public:
  engine::LocalizedString title;
  engine::AnimationCurve curve;
  // Not zero, so a component kept from the fallback can be told from one that was read as 0.
  engine::Vec2 offset{7, 8};
  engine::Vec3 position;
  // Shared with the AnimationSetAsset it came from, not a copy.
  std::shared_ptr<const engine::AnimationSet> dance;
  const Item* next = nullptr;
  int level = 0;

  void Read(AssetReader& r) override {
    title = r.Localized("title");
    curve = r.Curve("curve");
    // Passes the current value as the fallback, which applies to each component: {"y":-2.5} gives
    // (7, -2.5).
    offset = r.Vector2("offset", offset);
    position = r.Vector3("position");
    dance = r.AnimationSetRef("dance");
    next = r.Asset<Item>("next");
    level = r.Int("level");
  }
  // Another asset decides what is valid here.
  void Check(engine::AssetCheck& check) const override {
    // Looked up here and not in Read, because the file with the limit may come later in the order.
    const Limits* limits = check.Assets().First<Limits>();
    // Without a Limits asset there is no upper bound, so loads that have none may use any level. A
    // level equal to the maximum is valid.
    if (limits && level > limits->maxLevel)
      check.Error("level", "above the last level " + std::to_string(limits->maxLevel));
    if (next == this) check.Warning("next", "points at itself");
  }
};

// Makes one locale's tables with a single table in them, named Shop.
engine::StringTables Shop(std::map<std::string, std::string, std::less<>> keys) {
  engine::StringTables t;
  t.tables["Shop"] = std::move(keys);
  return t;
}

// Ties the loader to the strings that names are checked against. The loader is handed the address
// of a member, so a copied or moved Loader would still have its loader looking at the first
// object's strings.
struct Loader {
  Loader() {
    strings.AddLocale({"en", "en-US", "English"}, Shop({{"Hat", "Hat"}, {"Cap", "Cap"}}));
    // Cap is left out here, which gives a name with English text but no translation. Boot is in
    // neither locale.
    strings.AddLocale({"ru", "ru-RU", "Русский"}, Shop({{"Hat", "Шляпа"}}));
    loader.RegisterKind<Item>("Data/Item");
    loader.RegisterKind<Limits>("Data/Limits");
    loader.SetStrings(&strings);
  }
  engine::AssetLoadResult Load(std::vector<std::pair<std::string, std::string>> files) const {
    return loader.LoadTexts(files);
  }
  // Declared before loader and so destroyed after it, which keeps the address given to SetStrings
  // valid for the loader's whole life.
  engine::Localization strings;
  AssetLoader loader;
};

// Compares whole lines, so the wording after the field name has to match as well.
bool AnyIs(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

using testsupport::Joined;

}  // namespace

// A name without English text is an error, since English is what other locales fall back to. A
// name missing from another locale is only a warning. Boot is missing from both, so it gives one
// of each.
TEST(AssetReader, LocalizedNamesAreCheckedInEveryLocale) {
  struct Case {
    const char* title;
    const char* error;    // expected error line, or ""
    const char* warning;  // expected warning line, or ""
  } cases[] = {
      {R"({"table":"Shop","key":"Hat"})", "", ""},
      {R"({"table":"Shop","key":"Cap"})", "",
       R"(Shop/Hats/Item.json: title: "Shop/Cap" has no text in ru; English is shown there)"},
      {R"({"table":"Shop","key":"Boot"})", R"(Shop/Hats/Item.json: title: "Shop/Boot" has no English text (en))",
       R"(Shop/Hats/Item.json: title: "Shop/Boot" has no text in ru; English is shown there)"},
      {R"({"table":"Menu","key":"Hat"})", R"(Shop/Hats/Item.json: title: "Menu/Hat" has no English text (en))",
       R"(Shop/Hats/Item.json: title: "Menu/Hat" has no text in ru; English is shown there)"},
      {R"({"key":"Hat"})", "Shop/Hats/Item.json: title.table: missing", ""},
      {R"("Hat")", "Shop/Hats/Item.json: title: expected an object, found string", ""},
      {R"({"table":"Shop","key":"Hat","text":"x"})", "", "Shop/Hats/Item.json: title.text: unknown field"},
      {R"({"table":"Shop","key":""})", "", ""},  // no name given: nothing to check
  };
  // Load is const and returns a new result each time, so the cases can share one Loader.
  Loader l;
  for (const Case& c : cases) {
    engine::LogCapture log;
    // The title goes in as raw JSON, so a case can be an object or, like "Hat", a value of the
    // wrong type.
    auto r = l.Load({{"Shop/Hats/Item.json", std::string(R"({"kind":"Data/Item","title":)") + c.title + "}"}});
    SCOPED_TRACE(c.title);
    std::vector<std::string> errors, warnings;
    // An empty text adds nothing, so the lists compared below are exact and an unexpected extra
    // line fails the case too.
    if (*c.error) errors.push_back(c.error);
    if (*c.warning) warnings.push_back(c.warning);
    EXPECT_EQ(r.errors, errors);
    EXPECT_EQ(r.warnings, warnings);
  }
  auto ok = l.Load({{"Item.json", R"({"kind":"Data/Item","title":{"table":"Shop","key":"Hat"}})"}});
  ASSERT_TRUE(ok.Ok());
  EXPECT_EQ(ok.assets->Get<Item>("Item")->title, (engine::LocalizedString{"Shop", "Hat"}));

  // Tables with nothing loaded check nothing rather than failing every name.
  engine::Localization empty;
  // The loader is given an address again, so empty has to stay alive until the last load below.
  l.loader.SetStrings(&empty);
  engine::LogCapture log;
  auto unchecked = l.Load({{"Item.json", R"({"kind":"Data/Item","title":{"table":"Shop","key":"Boot"}})"}});
  EXPECT_TRUE(unchecked.Ok()) << Joined(unchecked.errors);
  // The key is kept as written even though no table knows it.
  EXPECT_EQ(unchecked.assets->Get<Item>("Item")->title.key, "Boot");
}

TEST(AssetReader, CurveWithTangentsIsSampledBetweenAndOutsideItsKeys) {
  Loader l;
  auto r = l.Load({{"Item.json", R"({"kind":"Data/Item","curve":[
      {"time":0,"value":0,"outTangent":2},
      {"time":1,"value":1,"inTangent":0,"outTangent":0},
      {"time":2,"value":0,"inTangent":-1}]})"}});
  ASSERT_TRUE(r.Ok()) << Joined(r.errors);
  EXPECT_TRUE(r.warnings.empty()) << Joined(r.warnings);
  const engine::AnimationCurve& c = r.assets->Get<Item>("Item")->curve;
  ASSERT_EQ(c.Keys().size(), 3u);
  // Hermite: at s = 0.5 between (0, 0, out 2) and (1, 1, in 0): 0.5 + 0.125 * 2 = 0.75.
  struct Sample {
    float t, value;
  } samples[] = {{-1, 0}, {0, 0}, {0.25f, 0.4375f}, {0.5f, 0.75f}, {1, 1}, {1.5f, 0.625f}, {2, 0}, {3, 0}};
  // Between the last two keys at s = 0.5: 0.5 * (1 + 0) + 0.125 * (0 - (-1)) = 0.625. Outside the
  // keys the nearest end value holds, so t = -1 and t = 3 both give 0.
  for (auto s : samples) EXPECT_NEAR(c.Evaluate(s.t), s.value, 1e-6) << "t = " << s.t;
}

// A missing value or a wrong type is an error. Keys out of order, repeated times and unknown
// fields are warnings, because the curve can still be built: keys at 1 and 0.5 are sorted, and a
// second key at 1 replaces the first.
TEST(AssetReader, CurveAndVectorErrorsNameTheirField) {
  struct Case {
    const char* fields;
    const char* line;
    bool error;
  } cases[] = {
      {R"("curve":[{"time":0,"value":1},{"value":2}])", "Item.json: curve[1].time: missing", true},
      {R"("curve":[{"time":0},3])", "Item.json: curve[1]: expected a key", true},
      {R"("curve":[{"time":0,"value":"x"}])", "Item.json: curve[0].value: expected a number, found string", true},
      {R"("curve":[{"time":1},{"time":0.5}])", "Item.json: curve[1].time: not after the previous key's 1; the keys are sorted by time", false},
      {R"("curve":[{"time":1},{"time":1}])", "Item.json: curve[1].time: not after the previous key's 1; it replaces that key", false},
      {R"("curve":{"time":1})", "Item.json: curve: expected a list, found object", true},
      {R"("offset":[1,2])", "Item.json: offset: expected an object, found array", true},
      {R"("position":{"x":1,"y":"2"})", "Item.json: position.y: expected a number, found string", true},
      {R"("position":{"x":1,"w":2})", "Item.json: position.w: unknown field", false},
  };
  Loader l;
  for (const Case& c : cases) {
    engine::LogCapture log;
    auto r = l.Load({{"Item.json", std::string(R"({"kind":"Data/Item",)") + c.fields + "}"}});
    // The flag picks the list to search, so a problem reported with the wrong severity fails the
    // case.
    const auto& lines = c.error ? r.errors : r.warnings;
    // rfind from position 0 can only match at the start, so this is a prefix test and a case may
    // leave out the end of a line.
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](auto& x) { return x.rfind(c.line, 0) == 0; }))
        << c.fields << "\n" << Joined(r.errors) << Joined(r.warnings);
  }
}

TEST(AssetReader, VectorsKeepTheFallbackForALeftOutComponent) {
  Loader l;
  auto r = l.Load({{"a.json", R"({"kind":"Data/Item","offset":{"y":-2.5},"position":{"x":1,"y":2,"z":3}})"},
                   {"b.json", R"({"kind":"Data/Item"})"}});
  ASSERT_TRUE(r.Ok()) << Joined(r.errors);
  EXPECT_EQ(r.assets->Get<Item>("a")->offset, (engine::Vec2{7, -2.5f}));
  EXPECT_EQ(r.assets->Get<Item>("a")->position, (engine::Vec3{1, 2, 3}));
  // The field is missing altogether, so both components come from the fallback.
  EXPECT_EQ(r.assets->Get<Item>("b")->offset, (engine::Vec2{7, 8}));
  // Read passes no fallback for position, so a missing field gives a default Vec3.
  EXPECT_EQ(r.assets->Get<Item>("b")->position, (engine::Vec3{}));
}

TEST(AssetReader, AssetsAreNamedByTheirPathBelowTheDataFolder) {
  Loader l;
  // An asset's name is its path with / between folders and without .json. References in the texts
  // use the same form.
  auto r = l.Load({
      {"Shop/House/Floor.json", R"({"kind":"Data/Item","level":1})"},
      {"Shop/Skins/Floor.json", R"({"kind":"Data/Item","level":2,"next":"Shop/House/Floor"})"},
      {"Top.json", R"({"kind":"Data/Item","next":"Shop/Skins/Floor"})"},
  });
  ASSERT_TRUE(r.Ok()) << Joined(r.errors);
  // Two assets of one kind share a file name in different folders; each is found by its path.
  const Item* house = r.assets->Get<Item>("Shop/House/Floor");
  const Item* skins = r.assets->Get<Item>("Shop/Skins/Floor");
  ASSERT_TRUE(house && skins);
  EXPECT_EQ(house->level, 1);
  EXPECT_EQ(skins->level, 2);
  // Both files are called Floor.json; the path in next decides which one is meant.
  EXPECT_EQ(skins->next, house);
  EXPECT_EQ(r.assets->Get<Item>("Top")->next, skins);
  EXPECT_EQ(skins->AssetName(), "Shop/Skins/Floor");
  EXPECT_EQ(skins->FileName(), "Shop/Skins/Floor.json");
  // The bare file name is no name: it would not say which of the two is meant.
  EXPECT_EQ(r.assets->Find("Floor"), nullptr);

  engine::LogCapture log;
  // Only one Floor is loaded here, and the bare name is still refused, so a reference does not
  // change its meaning when a second one is added.
  auto bare = l.Load({{"Shop/House/Floor.json", R"({"kind":"Data/Item"})"},
                      {"Top.json", R"({"kind":"Data/Item","next":"Floor"})"}});
  EXPECT_TRUE(AnyIs(bare.errors, R"(Top.json: next: no asset named "Floor")")) << Joined(bare.errors);
}

TEST(AssetReader, ChecksAfterReadingSeeOtherAssetsAndNameFileAndField) {
  Loader l;
  engine::LogCapture log;
  // The limit is read after the items in file order, yet the checks see it.
  auto r = l.Load({
      {"Items/A.json", R"({"kind":"Data/Item","level":5})"},
      {"Items/B.json", R"({"kind":"Data/Item","level":3,"next":"Items/B"})"},
      {"Limits.json", R"({"kind":"Data/Limits","maxLevel":3})"},
  });
  // A's level 5 is above the limit of 3, while B's level 3 equals it and passes. The list is
  // exact, so B adds no error.
  EXPECT_EQ(r.errors, (std::vector<std::string>{"Items/A.json: level: above the last level 3"}));
  // B's reference to itself resolves like any other; Check finds it by comparing the pointer with
  // this.
  EXPECT_EQ(r.warnings, (std::vector<std::string>{"Items/B.json: next: points at itself"}));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Items/A.json: level: above the last level 3"));
}

TEST(AssetReader, AnimationSetsAreAssetsNamedByFields) {
  Loader l;
  // Loader registers only Item and Limits, so the animation set kind is one that AssetLoader knows
  // by itself.
  auto r = l.Load({
      {"Animations/Dance.json", R"({"kind":"Animation/AnimationSet","states":[
          {"name":"Idle","duration":2,"bob":0.05},
          {"name":"Action","trigger":"action","duration":0.8,"lean":10,"armSwing":30,"legSwing":12,"frequency":2}]})"},
      {"Item.json", R"({"kind":"Data/Item","dance":"Animations/Dance"})"},
  });
  ASSERT_TRUE(r.Ok()) << Joined(r.errors);
  EXPECT_TRUE(r.warnings.empty()) << Joined(r.warnings);
  const auto& set = r.assets->Get<Item>("Item")->dance;
  ASSERT_TRUE(set);
  // Compares pointers: the item holds the same set object as the asset.
  EXPECT_EQ(set, r.assets->Get<engine::AnimationSetAsset>("Animations/Dance")->set);
  // The text gives the set no name; it takes that of its asset.
  EXPECT_EQ(set->name, "Animations/Dance");
  ASSERT_EQ(set->states.size(), 2u);
  // The idle state is the one without a trigger. Its name is not what makes it idle.
  EXPECT_EQ(set->Idle()->name, "Idle");
  EXPECT_FLOAT_EQ(set->Idle()->bob, 0.05f);
  EXPECT_FLOAT_EQ(set->Idle()->armSwing, engine::AnimationState{}.armSwing);  // left out: the default
  // Searches by the trigger "action", not by the state's name "Action".
  const engine::AnimationState* action = set->ForTrigger("action");
  ASSERT_TRUE(action);
  EXPECT_FLOAT_EQ(action->duration, 0.8f);
  EXPECT_FLOAT_EQ(action->lean, 10);
  EXPECT_FLOAT_EQ(action->armSwing, 30);
  EXPECT_FLOAT_EQ(action->legSwing, 12);
  EXPECT_FLOAT_EQ(action->frequency, 2);
}

// A set with no states, a state with no name or a value of the wrong type is an error. Doubtful
// but usable content is a warning: with two states on trigger "a" the first one plays, and with no
// idle state the first one takes that part.
TEST(AssetReader, AnimationSetProblemsNameFileAndField) {
  struct Case {
    const char* text;
    const char* line;
    bool error;
  } cases[] = {
      {R"({"states":[]})", "Set.json: states: needs at least one state", true},
      {R"({"states":[{"duration":1}]})", "Set.json: states[0].name: missing", true},
      {R"({"states":[{"name":"Idle","duration":"x"}]})", "Set.json: states[0].duration: expected a number, found string", true},
      {R"({"states":[{"name":"Idle"},{"name":"Idle","trigger":"a"}]})",
       R"(Set.json: states[1].name: "Idle" is also states[0]'s name)", false},
      {R"({"states":[{"name":"Idle"},{"name":"A","trigger":"a"},{"name":"B","trigger":"a"}]})",
       R"(Set.json: states[2].trigger: "a" already starts states[1], so this state never plays)", false},
      {R"({"states":[{"name":"A","trigger":"a"}]})",
       "Set.json: states: no state without a trigger; the first one is the idle state", false},
      {R"({"states":[{"name":"Idle"},{"name":"A","trigger":"a","duration":0}]})",
       "Set.json: states[1].duration: should be above 0", false},
      {R"({"states":[{"name":"Idle","speed":2}]})", "Set.json: states[0].speed: unknown field", false},
  };
  Loader l;
  for (const Case& c : cases) {
    engine::LogCapture log;
    // Skips the case's opening brace so that its fields follow the kind in one object:
    // {"states":[]} becomes {"kind":"Animation/AnimationSet","states":[]}.
    std::string text = std::string(R"({"kind":"Animation/AnimationSet",)") + (c.text + 1);
    auto r = l.Load({{"Set.json", text}, {"Item.json", R"({"kind":"Data/Item","dance":"Set"})"}});
    const auto& lines = c.error ? r.errors : r.warnings;
    EXPECT_TRUE(AnyIs(lines, c.line)) << c.text << "\n" << Joined(r.errors) << Joined(r.warnings);
    // Warnings leave the load Ok and errors do not, so this also catches an unexpected error next
    // to an expected warning.
    EXPECT_EQ(r.Ok(), !c.error) << c.text;
  }
  // A name that is no animation set is an error of the field that names it.
  engine::LogCapture log;
  // Other.json exists and loads, so the error is about its kind and not about a missing name.
  auto wrong = l.Load({{"Item.json", R"({"kind":"Data/Item","dance":"Other"})"},
                       {"Other.json", R"({"kind":"Data/Limits"})"}});
  EXPECT_TRUE(AnyIs(wrong.errors, R"(Item.json: dance: "Other" is a Data/Limits, which does not fit here)"))
      << Joined(wrong.errors);
}
