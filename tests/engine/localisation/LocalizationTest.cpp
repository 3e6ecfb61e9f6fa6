/*
 * Checks string lookup with its fallbacks, locale switching and the refresh of bound labels, the
 * choice of the first locale, and loading from disk. The fixture publishes its own Localization as
 * the shared one and fills it from tables built in code, so labels and LocalizedString values
 * reach it through a table and key alone. The engine advances only when a test calls Step, which
 * lets a test look at the state on both sides of a frame's end. The LocalizationFiles tests use no
 * fixture and load JSON files into a Localization of their own.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/localisation/Localization.h"
#include "engine/localisation/LocalizedText.h"
#include "engine/ui/Text.h"

namespace {

using engine::Localization;
using engine::LocalizedText;

engine::StringTables Tables(std::map<std::string, std::string, std::less<>> ui) {
  engine::StringTables t;
  t.tables["UI"] = std::move(ui);
  return t;
}

class LocalizationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Must come before a test body binds a label or resolves a LocalizedString, since neither is
    // handed a Localization.
    Localization::SetShared(&loc);
    // A missing string warns once, so a warning remembered from an earlier test would leave the
    // counts here one short.
    engine::Log::ResetOnce();
    // OnlyEn is left out of the Russian table and its text differs from its key, so a fallback to
    // English can be told from a fallback to the key.
    loc.AddLocale({"en", "en-US", "English"}, Tables({{"Play", "Play"}, {"Music", "Music"}, {"OnlyEn", "English only"}}));
    loc.AddLocale({"ru", "ru-RU", "Русский"}, Tables({{"Play", "Играть"}, {"Music", "Музыка"}}));
    loc.SetSelectedLocale("en");
  }

  // A label bound to UI/key on an object that may be inactive.
  engine::ui::Text& BoundLabel(const char* key, bool active) {
    auto& obj = engine::GameObject::Create(std::string("Label_") + key);
    // Set before the components are added, so an inactive label gets its first text without ever
    // having been active with them.
    obj.SetActive(active);
    auto& text = obj.AddComponent<engine::ui::Text>();
    obj.AddComponent<LocalizedText>().SetStringReference({"UI", key});
    return text;
  }

  // Declared before eng and so destroyed after it: the engine is torn down while the Localization
  // still exists.
  Localization loc;
  engine::Engine eng;
};

TEST_F(LocalizationTest, ResolvesInTheGivenLocaleThenEnglishThenTheKey) {
  struct Case {
    const char *code, *table, *key, *text;
    bool warns;
  };
  const Case cases[] = {
      {"en", "UI", "Play", "Play", false},
      {"ru", "UI", "Play", "Играть", false},
      {"ru", "UI", "OnlyEn", "English only", true},
      {"ru", "UI", "Nowhere", "Nowhere", true},
      {"en", "Missing", "Play", "Play", true},  // the key, which here reads like the text
      {"de", "UI", "Music", "Music", true},     // an unknown locale reads English
  };
  for (const Case& c : cases) {
    // A new capture for each row keeps its count apart. The rows that warn each miss a different
    // string, because a repeated one would be silent.
    engine::LogCapture log;
    EXPECT_EQ(loc.Resolve(c.code, c.table, c.key), c.text) << c.code << " " << c.table << "/" << c.key;
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), c.warns ? 1 : 0) << c.code << " " << c.table << "/" << c.key;
  }
  engine::LogCapture again;
  loc.Resolve("ru", "UI", "Nowhere");
  EXPECT_EQ(again.Count(engine::LogLevel::Warning), 0) << "a missing string warns once";
}

TEST_F(LocalizationTest, AStringResolvesInTheLocaleSelectedAtTheCall) {
  const engine::LocalizedString play{"UI", "Play"};
  EXPECT_EQ(play.GetLocalizedString(), "Play");
  loc.SetSelectedLocale("ru");
  EXPECT_EQ(play.GetLocalizedString(), "Играть");
}

TEST_F(LocalizationTest, ChangeRefreshesActiveAndInactiveLabelsBeforeTheEvent) {
  auto& shown = BoundLabel("Play", true);
  auto& hidden = BoundLabel("Music", false);
  EXPECT_EQ(shown.text, "Play");
  EXPECT_EQ(hidden.text, "Music");
  std::vector<std::string> seen;
  // Records the hidden label's text at the moment of the event. If the event came before the
  // refresh, the entry would be "ru:Music" and not "ru:Музыка".
  auto sub = loc.onSelectedLocaleChanged.Subscribe([&](const engine::Locale& l) { seen.push_back(l.code + ":" + hidden.text); });
  loc.SetSelectedLocale("ru");
  EXPECT_EQ(shown.text, "Играть");
  EXPECT_EQ(hidden.text, "Музыка");
  loc.SetSelectedLocale("ru");  // reselecting raises nothing
  loc.SetSelectedLocale("xx");  // unknown: warned, nothing changes
  EXPECT_EQ(seen, std::vector<std::string>{"ru:Музыка"});
  EXPECT_EQ(loc.SelectedLocale()->code, "ru");
}

TEST_F(LocalizationTest, ReplacingTheReferenceRefreshesAtOnce) {
  auto& text = BoundLabel("Play", true);
  auto* binder = text.Owner().GetComponent<LocalizedText>();
  int updates = 0;
  // Subscribed after the first binding, so that refresh is not counted: the change to Music makes
  // 1 and the repeat leaves it there.
  auto sub = binder->onUpdateString.Subscribe([&](const std::string&) { ++updates; });
  binder->SetStringReference({"UI", "Music"});
  EXPECT_EQ(text.text, "Music");
  binder->SetStringReference({"UI", "Music"});
  EXPECT_EQ(updates, 1) << "the same reference again changes nothing";
}

TEST_F(LocalizationTest, ADestroyedLabelIsNoLongerWritten) {
  auto& text = BoundLabel("Play", true);
  // The reference stays readable only until Step, so the text is checked before it and not touched
  // afterwards.
  engine::Destroy(&text.Owner());
  loc.SetSelectedLocale("ru");  // the label's memory is still there until the frame ends
  EXPECT_EQ(text.text, "Play");
  eng.Step(1.0 / 60);
  loc.SetSelectedLocale("en");  // and gone after: nothing dangles
}

TEST_F(LocalizationTest, InitialisationIsDoneOnALaterFrameOnly) {
  auto op = loc.InitializationOperation();
  EXPECT_FALSE(op->IsDone());
  EXPECT_EQ(loc.InitializationOperation(), op);
  eng.Step(1.0 / 60);
  EXPECT_TRUE(op->IsDone());
}

TEST_F(LocalizationTest, InitialLocaleFromTheCommandLineThenTheSystemThenEnglish) {
  struct Case {
    std::optional<std::string> requested;
    std::vector<std::string> preferred;
    const char* chosen;
  };
  // A region is ignored with either separator, and preferences are tried in order: "de-DE" has no
  // locale here, so "ru_RU" picks "ru". An unknown request such as "xx" falls through to the
  // preferences.
  const Case cases[] = {
      {std::nullopt, {"de"}, "en"},
      {std::nullopt, {"ru"}, "ru"},
      {std::nullopt, {"ru-RU"}, "ru"},
      {std::nullopt, {"de-DE", "ru_RU"}, "ru"},
      {std::nullopt, {}, "en"},
      {"ru", {"en"}, "ru"},
      {"xx", {"ru"}, "ru"},
  };
  for (const Case& c : cases) EXPECT_EQ(loc.ChooseInitialLocale(c.requested, c.preferred), c.chosen);
}

TEST(LocalizationFiles, TheShippedLocalesLoadInTheirOrderWithTheSameKeys) {
  Localization loc;
  std::vector<std::string> errors;
  // gtest evaluates the streamed message only on failure, so front() is not called on the list of
  // a successful load.
  ASSERT_TRUE(loc.LoadDirectory(std::filesystem::path(BLOGGER_TEST_DATA_DIR).parent_path().parent_path() / "assets" / "locales", &errors)) << errors.front();
  ASSERT_EQ(loc.AvailableLocales().size(), 2u);
  EXPECT_EQ(loc.AvailableLocales()[0].code, "en");
  EXPECT_EQ(loc.AvailableLocales()[1].nativeName, "Русский");
  EXPECT_EQ(loc.Resolve("ru", "UI", "Play"), "Играть");
}

TEST(LocalizationFiles, ErrorsNameTheFileAndFieldAndLoadNothing) {
  // The process id keeps test processes running side by side out of each other's folder.
  const auto dir = std::filesystem::temp_directory_path() / ("blogger-locales-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  auto write = [&](const char* name, const char* text) { std::ofstream(dir / name) << text; };
  // Each file carries one fault: a path instead of a plain name at index 2, a number where a text
  // belongs, and no culture. One load must report the three together.
  write("index.json", R"({"locales": ["en", "ru", "../x"]})");
  write("en.json", R"({"code": "en", "culture": "en-US", "nativeName": "English", "tables": {"UI": {"Play": 3}}})");
  write("ru.json", R"({"code": "ru", "nativeName": "Русский", "tables": {}})");
  Localization loc;
  loc.AddLocale({"en", "en-US", "English"}, {});
  std::vector<std::string> errors;
  EXPECT_FALSE(loc.LoadDirectory(dir, &errors));
  std::string all;
  for (auto& e : errors) all += e + "\n";
  EXPECT_NE(all.find("en.json: field \"tables.UI.Play\""), std::string::npos) << all;
  EXPECT_NE(all.find("ru.json: field \"culture\""), std::string::npos) << all;
  EXPECT_NE(all.find("index.json: field \"locales[2]\""), std::string::npos) << all;
  EXPECT_EQ(loc.AvailableLocales().size(), 1u) << "a failed load keeps what was there";
  // EXPECT checks do not return early, so the folder is removed even when one of them fails.
  std::filesystem::remove_all(dir);
}

}  // namespace
