// The forest as its controller builds it: the catch of every fishing success, the forest's own
// screens, and the check that the catch is hooked only to the fishing slider.
#include "CodeBase/Menu/Forest_Ui_Controller.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "CodeBase/Fishing/FishData.h"
#include "CodeBase/Infrastructure/GameData.h"
#include "CodeBase/Infrastructure/GlobalConfigs.h"
#include "Scenes/SceneNames.h"
#include "ServiceRoot.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/localisation/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

using namespace CodeBase;

namespace {

constexpr double kDt = 1.0 / 60;

const FishData& Carp() { return *engine::AssetDatabase::Shared().Get<FishData>("Fishing/Fish/Carp"); }

// The forest scene loaded over a service root with the shipped balancing data, the carp in the
// record or not, and its first frame run (the fishing challenge starts on it).
struct Forest {
  explicit Forest(bool carpCaught = false) {
    Scenes::RegisterAll();
    std::vector<std::string> errors;
    EXPECT_TRUE(engine::Localization::Shared().LoadDirectory(DefaultDataDirectory() / ".." / "locales", &errors));
    EXPECT_TRUE(LoadGameData(DefaultDataDirectory()).empty());
    services = std::make_unique<testsupport::ServiceRoot>();
    services->root->_globalConfigs = engine::AssetDatabase::Shared().First<GlobalConfigs>();
    if (carpCaught) services->Saves().Progress()->caughtFish = {Carp().guid};
    EXPECT_TRUE(e.Scenes().LoadImmediately(Scenes::kForest));
    e.Step(kDt);
    controller = e.Find("SceneController")->GetComponent<Forest_Ui_Controller>();
    slider = e.Find("UI/Play/Area/Fishing")->GetComponent<FishingScoringSlider>();
    draw = controller->_fishingSystem.Get();
  }
  ~Forest() { e.Shutdown(); }

  Progress& Record() { return *services->Saves().Progress(); }
  void Seconds(double s) { e.StepFrames(static_cast<int>(s / kDt + 0.5), kDt); }
  bool Active(const char* path) {
    engine::GameObject* o = e.Find(path);
    return o && o->ActiveInHierarchy();
  }
  void Click(const char* path) {
    engine::GameObject* o = e.Find(path);
    ASSERT_TRUE(o && o->ActiveInHierarchy()) << path;
    o->GetComponent<engine::ui::Button>()->onClick.Invoke();
  }
  std::string TextAt(const std::string& path) {
    engine::GameObject* o = e.Find(path);
    auto* t = o ? o->GetComponent<engine::ui::Text>() : nullptr;
    return t ? t->text : "<none>";
  }

  engine::Engine e;
  std::unique_ptr<testsupport::ServiceRoot> services;
  Forest_Ui_Controller* controller = nullptr;
  FishingScoringSlider* slider = nullptr;
  FishingSystem* draw = nullptr;
};

}  // namespace

// Every object the scripts rely on in the forest is there, under the names they use, and the
// main screen is up.
TEST(Forest_Ui_Controller, ScriptPathsResolve) {
  engine::LogCapture quiet;
  Forest f;
  for (const char* path :
       {"UI/Header", "UI/Header/Money/Value", "UI/Header/Coins/Value", "UI/Header/Subscribers/Value",
        "UI/Header/Level/Value", "UI/Header/AddMoney", "UI/Header/AddCoins", "UI/Profile", "UI/Profile/Name",
        "UI/Profile/Avatar", "UI/Menu", "UI/Menu/Play", "UI/Menu/Bloggers", "UI/Menu/Purchases", "UI/Menu/Map",
        "UI/Menu/Catalogue", "UI/Menu/Rods", "UI/Corner/Settings", "UI/Corner/Credits", "UI/Play", "UI/Play/Area",
        "UI/Play/Area/Tap", "UI/Play/Area/Views/Value", "UI/Play/Area/Likes/Value", "UI/Play/Close",
        "UI/Play/Timer/Text", "UI/Results", "UI/Results/Claim", "UI/Results/ClaimX2", "UI/Results/Views/Value",
        "UI/Results/Likes/Value", "UI/Results/Money/Value", "UI/Results/Coins/Value", "UI/Results/Subscribers/Value",
        "UI/Bloggers", "UI/Bloggers/List/0", "UI/Bloggers/Buy", "UI/Bloggers/Close", "UI/Bloggers/Name",
        "UI/Purchases", "UI/Purchases/Rewarded/0/Claim", "UI/Purchases/Rewarded/0/Cooldown",
        "UI/Purchases/Changers/0/Claim", "UI/Purchases/Close", "UI/Map", "UI/Map/Home", "UI/Map/Home/Lock",
        "UI/Map/Forest", "UI/Map/Forest/Lock", "UI/Map/Close", "UI/Boosters", "UI/Boosters/Offers",
        "UI/Boosters/Active", "UI/BoosterOffer", "UI/BoosterOffer/Claim", "UI/BoosterOffer/Refuse", "UI/LevelUp",
        "World/Character/Skins/0", "UI/Rods", "UI/Rods/List/0", "UI/Rods/List/3", "UI/Rods/Buy", "UI/Rods/Close",
        "UI/Catalogue", "UI/Catalogue/Tabs/Simple", "UI/Catalogue/Tabs/Rare", "UI/Catalogue/Tabs/Mythical",
        "UI/Catalogue/Carp/Name", "UI/Catalogue/GoldenFish/Name", "UI/Catalogue/Close", "UI/NewFish",
        "UI/NewFish/Claim", "World/Character/Rods/0", "World/Character/Rods/3"})
    EXPECT_NE(f.e.Find(path), nullptr) << path;
  for (const char* shown : {"UI/Menu", "UI/Header", "UI/Corner/Settings", "UI/Corner/Credits", "UI/Boosters"})
    EXPECT_TRUE(f.Active(shown)) << shown;
  for (const char* hidden : {"UI/Play", "UI/Results", "UI/Bloggers", "UI/Rods", "UI/Catalogue", "UI/Map",
                             "UI/Purchases", "UI/NewFish", "UI/BoosterOffer"})
    EXPECT_FALSE(f.Active(hidden)) << hidden;
}

// A success of the fishing slider is a catch: the drawn fish is shown, recorded on its first catch
// with the pop-up, paid 50 views per point of rarity and announced; a draw without a fish does
// nothing at all.
TEST(Forest_Ui_Controller, CatchFishDrawsShowsRecordsPaysAndAnnounces) {
  struct Case {
    const char* name;
    bool fishInPool;
    bool caughtBefore;
  } cases[] = {
      {"first catch", true, false},
      {"repeat", true, true},
      {"no fish", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::LogCapture quiet;
    Forest f(c.caughtBefore);
    const FishData& carp = Carp();
    ASSERT_NE(f.controller, nullptr);
    ASSERT_NE(f.slider, nullptr);
    ASSERT_EQ(f.slider->ViewsCounter(), f.controller->GameplayViews()) << "the catch pays the gameplay views";
    f.draw->SetFishes(c.fishInPool ? std::vector<const FishData*>{&carp} : std::vector<const FishData*>{});

    std::vector<std::string> announced;
    bool recordedBeforeAnnounced = false;
    auto probe = f.controller->onFish.Subscribe([&](const std::string& guid) {
      announced.push_back(guid);
      const auto& caught = f.Record().caughtFish;
      recordedBeforeAnnounced = std::find(caught.begin(), caught.end(), guid) != caught.end();
    });
    f.slider->onSuccess.Raise();

    const bool caught = c.fishInPool;
    EXPECT_EQ(f.controller->GameplayViews()->CounterValue(), caught ? 50 * carp.rarity : 0);
    EXPECT_EQ(announced, caught ? std::vector<std::string>{carp.guid} : std::vector<std::string>{});
    EXPECT_EQ(recordedBeforeAnnounced, caught);
    const bool known = caught || c.caughtBefore;
    EXPECT_EQ(f.Record().caughtFish, known ? std::vector<std::string>{carp.guid} : std::vector<std::string>{})
        << "recorded once";
    EXPECT_EQ(f.TextAt("UI/Catalogue/Carp/Name"), known ? "Carp" : "???");

    f.Seconds(1.0);
    EXPECT_EQ(f.controller->_fishCatcher->Fish() != nullptr, caught) << "the model after the catcher's delay";
    EXPECT_FALSE(f.Active("UI/NewFish"));
    f.Seconds(0.6);
    const bool popup = caught && !c.caughtBefore;
    EXPECT_EQ(f.Active("UI/NewFish"), popup) << "1.5 s after a first catch";
    EXPECT_EQ(f.e.TimeScale(), popup ? 0.0 : 1.0);
    if (popup) {
      f.Click("UI/NewFish/Claim");
      EXPECT_EQ(f.e.TimeScale(), 1.0);
    }
  }
}

// The forest's screens: the catalogue and the rods shop open with the menu hidden and close to
// the main screen; the draw holds every fish of the catalogue; fishing is on from the first frame.
TEST(Forest_Ui_Controller, ForestScreensAndTheDrawFollowTheCatalogue) {
  engine::LogCapture quiet;
  Forest f;
  ASSERT_NE(f.controller, nullptr);
  EXPECT_EQ(f.draw->Fishes(), f.controller->_fishingView->AllFishes());
  EXPECT_EQ(f.draw->Fishes().size(), engine::AssetDatabase::Shared().All<FishData>().size());
  EXPECT_TRUE(f.slider->Owner().ActiveSelf()) << "the fishing challenge starts by itself";

  for (const char* screen : {"Catalogue", "Rods"}) {
    SCOPED_TRACE(screen);
    f.Click((std::string("UI/Menu/") + screen).c_str());
    EXPECT_FALSE(f.Active("UI/Menu"));
    EXPECT_TRUE(f.Active((std::string("UI/") + screen).c_str()));
    // Closing the catalogue also runs the closed rods shop's Hide, whose onHide brings back the
    // header and corner buttons with the menu.
    f.Click((std::string("UI/") + screen + "/Close").c_str());
    EXPECT_FALSE(f.Active((std::string("UI/") + screen).c_str()));
    for (const char* shown : {"UI/Menu", "UI/Header", "UI/Corner/Settings", "UI/Corner/Credits"})
      EXPECT_TRUE(f.Active(shown)) << shown;
  }
  f.Click("UI/Menu/Map");
  EXPECT_TRUE(f.Active("UI/Map") && f.Active("UI/Menu")) << "the map opens over the menu";
  f.Click("UI/Map/Close");
  f.Click("UI/Menu/Purchases");
  EXPECT_TRUE(f.Active("UI/Purchases") && f.Active("UI/Menu"));
}

// The catch goes only on the fishing slider as mini-game 0; otherwise the build logs it and no
// success of any mini-game catches a fish.
TEST(Forest_Ui_Controller, CatchIsHookedOnlyWhenMiniGameZeroIsTheFishingSlider) {
  enum class First { Fishing, Other, None };
  for (First first : {First::Fishing, First::Other, First::None}) {
    SCOPED_TRACE(static_cast<int>(first));
    engine::Engine e;
    ASSERT_TRUE(LoadGameData(DefaultDataDirectory()).empty());
    testsupport::ServiceRoot services;
    auto& fishingObj = engine::GameObject::Create("Fishing");
    auto& fishing = fishingObj.AddComponent<FishingScoringSlider>();
    auto& other = engine::GameObject::Create("Other").AddComponent<FishingScoringSlider>();
    auto& gameplay = engine::GameObject::Create("Play").AddComponent<GameplayView>();
    if (first == First::Fishing) gameplay._sliders = {&fishing, &other};
    if (first == First::Other) gameplay._sliders = {&other, &fishing};
    auto& draw = engine::GameObject::Create("Draw").AddComponent<FishingSystem>();
    draw.SetFishes({&Carp()});

    engine::LogCapture log;
    auto& obj = engine::GameObject::Create("SceneController");
    obj.SetActive(false);
    auto& controller = obj.AddComponent<Forest_Ui_Controller>();
    controller._gameplayView = &gameplay;
    controller._fishingScoringSlider = &fishing;
    controller._fishingSystem = &draw;
    obj.SetActive(true);
    EXPECT_EQ(log.Contains(engine::LogLevel::Error, "nothing is caught"), first != First::Fishing);
    draw.SetFishes({&Carp()});  // the build fed the draw the (missing) catalogue's fish

    fishing.onSuccess.Raise();
    other.onSuccess.Raise();
    EXPECT_EQ(services.Saves().Progress()->caughtFish.size(), first == First::Fishing ? 1u : 0u);
  }
}
