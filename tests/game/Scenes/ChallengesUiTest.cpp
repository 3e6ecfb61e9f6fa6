// The shipped challenges and the home scene's challenge part: the panel, the activator and the
// spaghetti set.
#include "Scenes/ChallengesUi.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "CodeBase/Counters/Bar.h"
#include "CodeBase/Counters/Counter.h"
#include "CodeBase/Gameplay/Challenges/ChallengeItem.h"
#include "CodeBase/Infrastructure/GameData.h"
#include "CodeBase/Infrastructure/GlobalConfigs.h"
#include "CodeBase/QTE/VerticalSliderScoringZone.h"
#include "Lines.h"
#include "Scenes/SceneNames.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/assets/AssetLoader.h"
#include "engine/localisation/Localization.h"
#include "engine/ui/SpriteRegistry.h"

using namespace CodeBase;

// Ties each shipped challenge to the level table, so changing a level's required subscribers
// without changing the challenge fails here.
TEST(ChallengesData, ShippedChallengesOpenAtTheirLevelUpsWithTheirOwnLook) {
  engine::Engine e;
  Scenes::RegisterAll();
  ASSERT_TRUE(LoadGameData(DefaultDataDirectory()).empty());
  const engine::AssetDatabase& db = engine::AssetDatabase::Shared();
  const GlobalConfigs* configs = db.First<GlobalConfigs>();
  ASSERT_NE(configs, nullptr);
  // Guards the indices 0, 2 and 4 used next.
  ASSERT_GE(configs->levels.size(), 5u);
  // Indexed by challenge type. The first and the last type are open from the start, and the three
  // between them open at the first, third and fifth level.
  const int expected[] = {0, configs->levels[0].requiredSubscribers, configs->levels[2].requiredSubscribers,
                          configs->levels[4].requiredSubscribers, 0};

  engine::Localization strings;
  std::vector<std::string> errors;
  ASSERT_TRUE(strings.LoadDirectory(DefaultDataDirectory() / ".." / "locales", &errors));
  std::vector<std::string> sprites;
  for (int type = 0; type < 5; ++type) {
    // The same number picks the asset name and is compared with the enum value below, so the name
    // table and the enum must keep the same order.
    const std::string name = std::string("Challenges/") + kChallengeTypeNames[type];
    SCOPED_TRACE(name);
    const Challenge* c = db.Get<Challenge>(name);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(static_cast<int>(c->challengeType), type);
    EXPECT_EQ(c->subscribersUnlock, expected[type]);
    EXPECT_NE(engine::ui::SpriteRegistry::Shared().Find(c->challengeSprite), nullptr);
    sprites.push_back(c->challengeSprite);
    ASSERT_TRUE(c->animatorController);
    EXPECT_NE(c->animatorController->Idle(), nullptr);
    // Every set needs a clip for both triggers as well as an idle one.
    EXPECT_NE(c->animatorController->ForTrigger("action"), nullptr);
    EXPECT_NE(c->animatorController->ForTrigger("fail"), nullptr);
    const engine::LocalizedString& s = c->localizedChallengeName;
    const std::string en = strings.Resolve("en", s.table, s.key), ru = strings.Resolve("ru", s.table, s.key);
    // The English text must differ from its key and the Russian from the English, so a missing
    // entry or an untranslated copy is caught.
    EXPECT_NE(en, s.key);
    EXPECT_NE(ru, en) << "translated";
  }
  // Sorting puts equal names side by side, the only place where adjacent_find can see a duplicate.
  std::sort(sprites.begin(), sprites.end());
  EXPECT_EQ(std::adjacent_find(sprites.begin(), sprites.end()), sprites.end()) << "each its own picture";
}

// One file with several faults must yield a message for each of them, so loading may not stop at
// the first.
TEST(ChallengesData, MalformedChallengesNameFileAndField) {
  engine::Engine e;
  // With the real sprites loaded, the unknown sprite is rejected for its name and not because the
  // registry is empty.
  LoadSprites();
  engine::AssetLoader loader;
  ConfigureDataLoader(loader);
  engine::LogCapture quiet;
  auto result = loader.LoadTexts({{"Challenges/Broken.json", R"({
    "kind": "Data/Challenge",
    "challengeType": "Juggling",
    "subscribersUnlock": -5,
    "challengeSprite": "no_such_sprite",
    "animatorController": "Animations/NoSuchSet"
  })"}});
  const std::string errors = testsupport::Joined(result.errors);
  // Each message is looked for with its file name and field together. The last field is absent
  // from the text, which must be reported just like a wrong value.
  for (const char* field : {"challengeType", "challengeSprite", "animatorController", "localizedChallengeName: missing"})
    EXPECT_NE(errors.find(std::string("Challenges/Broken.json: ") + field), std::string::npos) << field << "\n" << errors;
  // A negative subscriber count is looked for among the warnings, apart from the errors.
  EXPECT_NE(testsupport::Joined(result.warnings).find("Challenges/Broken.json: subscribersUnlock"), std::string::npos);
}

// The home scene as the controller builds it: the panel lists the challenges the scene has a set
// for, and the first frame starts the spaghetti break.
TEST(ChallengesUi, HomeListsChallengesWithASetAndStartsTheSpaghettiBreak) {
  engine::Engine e;
  Scenes::RegisterAll();
  ASSERT_TRUE(LoadGameData(DefaultDataDirectory()).empty());
  engine::LogCapture quiet;
  ASSERT_TRUE(e.Scenes().LoadImmediately(Scenes::kHome));
  engine::GameObject* panelObj = e.Find("UI/Challenges");
  ASSERT_NE(panelObj, nullptr);
  auto* panel = panelObj->GetComponent<ChallengesView>();
  ASSERT_NE(panel, nullptr);
  EXPECT_FALSE(panelObj->ActiveSelf()) << "hidden until the menu opens it";
  EXPECT_NE(e.Find("UI/Challenges/Play"), nullptr);
  EXPECT_NE(e.Find("UI/Challenges/Close"), nullptr);
  // Fixes the size before the loop indexes the list. Four of the five challenge types belong to
  // this scene.
  ASSERT_EQ(panel->_challenges.size(), 4u) << "every home challenge has its set";
  for (std::size_t n = 0; n < 4; ++n) EXPECT_EQ(panel->_challenges[n]->AssetName(), Scenes::kHomeChallenges[n]) << "unlock order";

  // Zero subscribers is the lowest count, so the entry found unlocked below needs none.
  Counter subscribers(0);
  Bar bar(0, 120);
  auto& subsView = engine::GameObject::Create("Subscribers").AddComponent<SubscribersView>();
  subsView.Construct(0, subscribers, bar);
  panel->Construct(subsView);
  // Looked up after Construct, which gives the panel the subscriber count its entries depend on.
  engine::GameObject* entryObj = e.Find("UI/Challenges/List/SpaghettiBreak");
  ASSERT_NE(entryObj, nullptr);
  auto* entry = entryObj->GetComponent<ChallengeItem>();
  ASSERT_NE(entry, nullptr);
  EXPECT_TRUE(entry->IsUnlocked());
  EXPECT_EQ(entry->_subscribers->text, "0");

  engine::GameObject* slider = e.Find("UI/Play/Area/Spaghetti");
  ASSERT_NE(slider, nullptr);
  // The slider and the props are checked as hidden first, so their being active later can only
  // come from the single frame stepped between.
  EXPECT_FALSE(slider->ActiveSelf());
  EXPECT_FALSE(e.Find("World/Props/SpaghettiBreak")->ActiveSelf());
  e.Step(1.0 / 60);
  EXPECT_TRUE(entry->IsSelected());
  EXPECT_TRUE(slider->ActiveSelf());
  EXPECT_TRUE(slider->GetComponent<VerticalSliderScoringZone>()->IsActive());
  EXPECT_TRUE(e.Find("World/Props/SpaghettiBreak")->ActiveSelf());
  engine::Animator* character = e.Find("World/Character")->GetComponent<engine::Animator>();
  ASSERT_NE(character, nullptr);
  // The character must wear the set of the first listed challenge, which links the list order to
  // what the activator starts.
  EXPECT_EQ(character->GetAnimationSet(), panel->_challenges[0]->animatorController);
}

// Builds the panel and the activator by hand with gaps, and follows the engine's running count of
// missing references. The missing character makes it 1. The report then adds one for the default
// and one for the listed Dance, giving 3, while the guitar has a set and adds nothing.
TEST(ChallengesUi, ChallengesWithoutASetAreReported) {
  engine::Engine e;
  Scenes::SceneCheck check("Home");
  auto& ui = engine::ui::RectTransform::Create("UI");
  auto& world = engine::GameObject::Create("World");
  ChallengesView& panel = Scenes::BuildChallengesPanel(ui, nullptr);
  ChallengeActivator& activator = Scenes::BuildChallengeActivator(world, nullptr, &panel, check);
  EXPECT_EQ(e.Scenes().MissingReferences(), 1) << "no character";
  // The activator and the panel keep the addresses of these two, so they must stay alive until the
  // report has run.
  Challenge dance, guitar;
  dance.challengeType = ChallengeType::Dance;
  guitar.challengeType = ChallengeType::GuitarPlay;
  // An entry with nothing but its type filled in is enough for the report to count the guitar as
  // having a set.
  activator._challengeObjectsCollection.emplace_back().challengeType = ChallengeType::GuitarPlay;
  activator._default = &dance;
  panel._challenges = {&guitar, &dance};
  engine::LogCapture log;
  Scenes::ReportChallengesWithoutSet(activator, check);
  EXPECT_EQ(e.Scenes().MissingReferences(), 3) << "the default and the listed Dance";
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "World/Challenges: _challengeObjectsCollection is missing: no set for Dance"));
}
