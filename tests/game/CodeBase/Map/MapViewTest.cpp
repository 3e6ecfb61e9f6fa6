#include "CodeBase/Map/MapView.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CodeBase/Counters/Bar.h"
#include "CodeBase/Counters/Counter.h"
#include "CodeBase/Counters/SubscribersView.h"
#include "CodeBase/Infrastructure/AdController.h"
#include "CodeBase/Infrastructure/Bootstrap.h"
#include "CodeBase/Infrastructure/GameData.h"
#include "CodeBase/Infrastructure/GlobalConfigs.h"
#include "CodeBase/Infrastructure/SceneLoader.h"
#include "CodeBase/Map/MapMarker.h"
#include "CodeBase/Map/MarkerData.h"
#include "Scenes/MapPanel.h"
#include "Scenes/SceneCheck.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/persist/MemoryPreferenceStore.h"
#include "engine/services/Services.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiAnimator.h"
#include "ServiceRoot.h"

using CodeBase::MapMarker;
using CodeBase::MapView;

namespace {

constexpr double kFrame = 1.0 / 60;

// A pop-up that shows for 0.1 s on "unlock", then hides again.
std::shared_ptr<engine::ui::UiAnimation> Popup() {
  auto animation = std::make_shared<engine::ui::UiAnimation>();
  engine::ui::UiAnimationState hidden;
  hidden.name = "Hidden";
  hidden.duration = 0;
  engine::ui::UiAnimationState shown;
  shown.name = "Shown";
  shown.trigger = MapMarker::_triggerName;
  shown.duration = 0.1f;
  shown.next = "Hidden";
  animation->states = {hidden, shown};
  return animation;
}

// The subscribers of a scene: counter and bar as the scene controller makes them from the record.
struct Subscribers {
  Subscribers(int count, int level, const CodeBase::GlobalConfigs& configs)
      : counter(count), bar(count, configs.LevelAt(level).requiredSubscribers) {
    view = &engine::GameObject::Create("Subscribers").AddComponent<CodeBase::SubscribersView>();
    view->Construct(level, counter, bar);
    viewRef = view;
  }
  // The view goes with its counter and bar, unless its scene took it first.
  ~Subscribers() {
    if (CodeBase::SubscribersView* v = viewRef.Get()) engine::Destroy(&v->Owner());
  }
  CodeBase::Counter counter;
  CodeBase::Bar bar;
  CodeBase::SubscribersView* view = nullptr;
  engine::Ref<CodeBase::SubscribersView> viewRef;
};

// One map with one marker, built by hand, and a service root with the levels.
class MapMarkerTest : public ::testing::Test {
 protected:
  void SetUp() override { Build(); }
  void Build() {
    data._markerType = CodeBase::MarkerType::Forest;
    auto& mapObject = engine::GameObject::Create("Map");
    map = &mapObject.AddComponent<MapView>();
    popup = &engine::GameObject::Create("Popup", &mapObject).AddComponent<engine::ui::UiAnimator>();
    popup->SetAnimation(Popup());
    map->_unlockPopup = popup;
    auto& markerObject = engine::GameObject::Create("Forest", &mapObject);
    button = &markerObject.AddComponent<engine::ui::Button>();
    lock = &engine::GameObject::Create("Lock", &markerObject);
    lock->SetActive(false);
    label = &engine::GameObject::Create("Threshold", lock).AddComponent<engine::ui::Text>();
    label->text = "authored";
    marker = &markerObject.AddComponent<MapMarker>();
    marker->_markerData = &data;
    marker->_button = button;
    marker->_subscribersUnlockText = label;
    marker->_lock = lock;
    map->_markers.push_back(marker);
  }
  bool Locked() const { return !button->interactable && lock->ActiveSelf() && !marker->IsUnlocked(); }
  bool Unlocked() const { return button->interactable && !lock->ActiveSelf() && marker->IsUnlocked(); }

  engine::LogCapture quiet;  // the views without displays say so
  engine::Engine e;
  testsupport::ServiceRoot services;  // levels 100, 300, 600
  CodeBase::MarkerData data;
  MapView* map = nullptr;
  engine::ui::UiAnimator* popup = nullptr;
  MapMarker* marker = nullptr;
  engine::ui::Button* button = nullptr;
  engine::GameObject* lock = nullptr;
  engine::ui::Text* label = nullptr;
};

TEST_F(MapMarkerTest, BuildLocksBelowTheThresholdAndUnlocksAtItWithoutThePopup) {
  struct Row {
    int count;
    bool unlocked;
    const char* label;
  } rows[] = {{1500, true, "authored"}, {1501, true, "authored"}, {1499, false, "1.5K"}, {0, false, "1.5K"}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.count);
    Build();  // a fresh map for each row
    data._subscribersUnlock = 1500;
    Subscribers subscribers(r.count, 2, services.configs);
    map->Construct(*subscribers.view);
    EXPECT_EQ(Unlocked(), r.unlocked);
    EXPECT_EQ(Locked(), !r.unlocked);
    EXPECT_EQ(label->text, r.label);
    e.Step(kFrame);
    EXPECT_EQ(popup->CurrentState(), "Hidden");  // the build never plays the pop-up
  }
}

// Markers are tested only at a scene build and at each level-up: a total that passes the
// threshold between two level-ups unlocks at the next one, with the pop-up, once.
TEST_F(MapMarkerTest, OnlyALevelUpUnlocksAndOnlyTheFirstPlaysThePopup) {
  data._subscribersUnlock = 250;
  Subscribers subscribers(0, 0, services.configs);
  map->Construct(*subscribers.view);
  ASSERT_TRUE(Locked());
  std::vector<int> levelUps;
  auto sub = subscribers.view->onBarFill.Subscribe([&](int level) { levelUps.push_back(level); });

  struct Step {
    int add;
    int levelUpsAfter;
    bool unlocked;
    const char* popupAfterAFrame;
  } steps[] = {
      {150, 1, false, "Hidden"},  // level 1 at 100, the total 150 still below 250
      {110, 1, false, "Hidden"},  // 260 passes 250 without a level-up: still locked
      {40, 2, true, "Shown"},     // 300: level 2, the marker unlocks with the pop-up
      {600, 3, true, "Hidden"},   // a later level-up does nothing to it
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.add);
    subscribers.view->AddSubscribers(s.add);
    EXPECT_EQ(levelUps.size(), static_cast<std::size_t>(s.levelUpsAfter));
    EXPECT_EQ(Unlocked(), s.unlocked);
    e.Step(kFrame);
    EXPECT_EQ(popup->CurrentState(), s.popupAfterAFrame);
    e.StepFrames(12, kFrame);  // the pop-up has gone again
    EXPECT_EQ(popup->CurrentState(), "Hidden");
  }
  EXPECT_EQ(label->text, "250");
}

TEST_F(MapMarkerTest, TheCloseButtonRaisesOnHideAndOnlyItDoes) {
  Subscribers subscribers(0, 0, services.configs);
  auto& close = engine::GameObject::Create("Close", &map->Owner()).AddComponent<engine::ui::Button>();
  map->_hideButton = &close;
  map->Construct(*subscribers.view);
  int hides = 0, loads = 0;
  auto a = map->onHide.Subscribe([&] { ++hides; });
  auto b = map->onLoadMap.Subscribe([&] { ++loads; });
  map->Show();
  close.onClick.Invoke();
  EXPECT_FALSE(map->Owner().ActiveSelf());
  EXPECT_EQ(hides, 1);
  map->Show();
  map->HideMap();
  EXPECT_FALSE(map->Owner().ActiveSelf());
  EXPECT_EQ(hides, 1);
  EXPECT_EQ(loads, 1);
}

// The game's start-up with the shipped map in a home scene, a forest scene, the fake ads layer
// and a memory store: a travel saves, loads, closes the map and shows an interstitial.
class MapTravelTest : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(CodeBase::LoadGameData(CodeBase::DefaultDataDirectory()).empty());
    e.Scenes().Register("Home", [this] { BuildScene("Home"); });
    e.Scenes().Register("Forest", [this] { BuildScene("Forest"); });
    auto& loader = engine::GameObject::Create("SceneLoader", &services.root->Owner()).AddComponent<CodeBase::SceneLoader>();
    loader._gameplay = "Home";
    loader._forest = "Forest";
    loader.preDelaySeconds = 0;
    services.root->_sceneLoader = &loader;
    services.adController->noAds = GetParam();
    loader.LoadGameplay();
    RunUntil("Home");
    services.ads.calls.clear();
  }
  void TearDown() override { subscribers.reset(); }

  // Both scenes hold the shipped map, built with enough subscribers for every marker.
  void BuildScene(const char* name) {
    ++builds[name];
    auto& ui = engine::ui::RectTransform::Create("UI");
    ui.Owner().AddComponent<engine::ui::Canvas>();
    map = &Scenes::BuildMap(ui, engine::AssetDatabase::Shared(), Scenes::SceneCheck(name));
    subscribers = std::make_unique<Subscribers>(1000, 2, services.configs);
    map->Construct(*subscribers->view);
  }
  void RunUntil(const std::string& scene) {
    for (int i = 0; i < 120 && (e.Scenes().ActiveScene() != scene || Loader().IsLoading()); ++i) e.Step(kFrame);
    ASSERT_EQ(e.Scenes().ActiveScene(), scene);
  }
  CodeBase::SceneLoader& Loader() { return *services.root->SceneLoader(); }
  int Interstitials() const {
    int n = 0;
    for (const std::string& c : services.ads.calls) n += c == "ShowInterstitial";
    return n;
  }
  void Press(const char* marker) {
    auto* button = map->Owner().Find(marker)->GetComponent<engine::ui::Button>();
    ASSERT_TRUE(button->interactable);
    button->onClick.Invoke();
  }

  engine::LogCapture quiet;  // the views without displays say so
  engine::Engine e;
  testsupport::ServiceRoot services;  // levels 100, 300, 600; a memory store; the fake ads layer
  engine::MemoryPreferenceStore& store = *services.store;
  std::unique_ptr<Subscribers> subscribers;
  MapView* map = nullptr;
  std::map<std::string, int> builds;
};

TEST_P(MapTravelTest, ForestMarkerSavesFirstThenLoadsClosesTheMapAndShowsAnInterstitial) {
  CodeBase::SaveLoadServive* saves = &services.Saves();
  std::vector<std::string> order;
  auto a = saves->onSave.Subscribe([&] {
    order.push_back("onSave, flushes " + std::to_string(store.FlushCount()) + (Loader().IsLoading() ? ", loading" : ""));
    saves->Progress()->coinsCount = 77;  // what a save handler writes is what is stored
  });
  int hides = 0, loads = 0;
  auto b = map->onHide.Subscribe([&] { ++hides; });
  auto c = map->onLoadMap.Subscribe([&] {
    order.push_back(std::string("onLoadMap") + (Loader().IsLoading() ? ", loading" : ""));
    ++loads;
  });
  map->Show();
  const int flushesBefore = store.FlushCount();
  Press("Forest");

  EXPECT_EQ(order, (std::vector<std::string>{"onSave, flushes " + std::to_string(flushesBefore), "onLoadMap, loading"}));
  EXPECT_EQ(store.FlushCount(), flushesBefore + 1);
  EXPECT_NE(store.FlushedString("progress").find("\"coinsCount\":77"), std::string::npos);
  EXPECT_FALSE(map->Owner().ActiveSelf());
  EXPECT_EQ(hides, 0);
  EXPECT_EQ(loads, 1);
  EXPECT_EQ(Interstitials(), GetParam() ? 0 : 1);
  RunUntil("Forest");
  EXPECT_EQ(builds["Forest"], 1);
}

TEST_P(MapTravelTest, HomeMarkerInTheHomeSceneReloadsIt) {
  engine::Ref<MapView> first(map);
  map->Show();
  Press("Home");
  EXPECT_TRUE(Loader().IsLoading());
  EXPECT_EQ(store.FlushCount(), 1);
  RunUntil("Home");
  EXPECT_EQ(builds["Home"], 2);
  EXPECT_EQ(first.Get(), nullptr);  // a new scene with a new map
  EXPECT_EQ(Interstitials(), GetParam() ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Ads, MapTravelTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& p) { return p.param ? "NoAds" : "WithAds"; });

TEST(MapData, TheForestOpensAtTheSecondLevelUpOfTheShippedLevels) {
  engine::Engine e;
  ASSERT_TRUE(CodeBase::LoadGameData(CodeBase::DefaultDataDirectory()).empty());
  const engine::AssetDatabase& assets = engine::AssetDatabase::Shared();
  const auto* home = assets.Get<CodeBase::MarkerData>("Map/Home");
  const auto* forest = assets.Get<CodeBase::MarkerData>("Map/Forest");
  const auto* configs = assets.First<CodeBase::GlobalConfigs>();
  ASSERT_TRUE(home && forest && configs);
  ASSERT_GE(configs->levels.size(), 2u);
  EXPECT_EQ(home->_markerType, CodeBase::MarkerType::Home);
  EXPECT_EQ(home->_subscribersUnlock, 0);
  EXPECT_EQ(forest->_markerType, CodeBase::MarkerType::Forest);
  EXPECT_EQ(forest->_subscribersUnlock, configs->levels[1].requiredSubscribers);
}

}  // namespace
