// The home scene as the game starts it: the service root loads the record, the home scene comes
// in and its controller builds and wires every panel. Then the road of one challenge.
#include "CodeBase/Menu/UI_Controller.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "CodeBase/Infrastructure/Bootstrap.h"
#include "CodeBase/Infrastructure/DataExtentionsJson.h"
#include "CodeBase/Infrastructure/GameData.h"
#include "CodeBase/Infrastructure/GlobalConfigs.h"
#include "CodeBase/Gameplay/EmojiController.h"
#include "CodeBase/Gameplay/PlayerAnimator.h"
#include "CodeBase/QTE/BaseScoringSlider.h"
#include "engine/render/FaceMesh.h"
#include "engine/render/ParticleEffect.h"
#include "CodeBase/Menu/GameplayView.h"
#include "CodeBase/Menu/WinnerView.h"
#include "Scenes/SceneNames.h"
#include "engine/Engine.h"
#include "engine/Time.h"
#include "engine/Log.h"
#include "engine/localisation/Localization.h"
#include "engine/localisation/LocalizedText.h"
#include "engine/persist/MemoryPreferenceStore.h"
#include "engine/persist/PreferenceStore.h"
#include "engine/services/Services.h"

using namespace CodeBase;

namespace {

constexpr double kDt = 1.0 / 60;

class HomeRoad : public ::testing::Test {
 public:
  // Starts the game with `record` stored (empty: a first run) and waits until the home scene is in.
  void Start(const std::string& record = "") {
    engine::Services::SetClock(&wall);
    if (!record.empty()) store->SetString("progress", record);
    engine::PreferenceStore::SetShared(store);
    Scenes::RegisterAll();
    ASSERT_TRUE(LoadGameData(DefaultDataDirectory()).empty());
    ASSERT_TRUE(e.Scenes().LoadImmediately(Scenes::kStartup));
    while (e.Scenes().ActiveScene() != Scenes::kHome && e.Frame().realNow < 5) e.Step(kDt);
    ASSERT_EQ(e.Scenes().ActiveScene(), Scenes::kHome);
    Seconds(1);  // the curtain lifts
    controller = e.Find("SceneController")->GetComponent<UI_Controller>();
    ASSERT_NE(controller, nullptr);
    ASSERT_NE(controller->Money(), nullptr) << "the controller built its model objects";
    configs = Bootstrap::Instance()->GlobalConfigs();
  }

  void Seconds(double s) { e.StepFrames(static_cast<int>(s / kDt + 0.5), kDt); }
  bool Active(const char* path) {
    engine::GameObject* o = e.Find(path);
    return o && o->ActiveInHierarchy();
  }
  void Click(const char* path) {
    engine::GameObject* o = e.Find(path);
    ASSERT_NE(o, nullptr) << path;
    ASSERT_TRUE(o->ActiveInHierarchy()) << path;
    o->GetComponent<engine::ui::Button>()->onClick.Invoke();
  }
  std::string TextAt(const char* path) {
    engine::GameObject* o = e.Find(path);
    auto* t = o ? o->GetComponent<engine::ui::Text>() : nullptr;
    return t ? t->text : "<none>";
  }
  GameplayView* Play() { return e.Find("UI/Play")->GetComponent<GameplayView>(); }
  WinnerView* Results() { return e.Find("UI/Results")->GetComponent<WinnerView>(); }
  PlayerAnimator* Character() { return e.Find("World/Character")->GetComponent<PlayerAnimator>(); }
  SpawnCountersEffectSystem* Effects() { return e.Find("UI/Effects")->GetComponent<SpawnCountersEffectSystem>(); }

  // The clock and the store outlive the engine, whose run context holds them.
  engine::ManualWallClock wall;
  std::shared_ptr<engine::MemoryPreferenceStore> store = std::make_shared<engine::MemoryPreferenceStore>();
  engine::Engine e;
  UI_Controller* controller = nullptr;
  const GlobalConfigs* configs = nullptr;
};

}  // namespace

// Every object the scripts rely on is there, under the names they use.
TEST_F(HomeRoad, ScriptPathsResolve) {
  Start();
  for (const char* path :
       {"UI/Header", "UI/Header/Money/Value", "UI/Header/Coins/Value", "UI/Header/Subscribers/Value",
        "UI/Header/Level/Value", "UI/Header/AddMoney", "UI/Header/AddCoins", "UI/Profile", "UI/Profile/Name",
        "UI/Profile/Avatar", "UI/Menu", "UI/Menu/Play", "UI/Menu/Bloggers", "UI/Menu/Purchases", "UI/Menu/Map",
        "UI/Menu/House", "UI/Menu/Challenges", "UI/Corner/Settings", "UI/Corner/Credits", "UI/Play",
        "UI/Play/Area", "UI/Play/Area/Tap", "UI/Play/Area/Views/Value", "UI/Play/Area/Likes/Value",
        "UI/Play/Close", "UI/Play/Timer/Text", "UI/Results", "UI/Results/Claim", "UI/Results/ClaimX2",
        "UI/Results/Views/Value", "UI/Results/Likes/Value", "UI/Results/Money/Value", "UI/Results/Coins/Value",
        "UI/Results/Subscribers/Value", "UI/Bloggers", "UI/Bloggers/List/0", "UI/Bloggers/Buy", "UI/Bloggers/Close",
        "UI/Bloggers/Name", "UI/Map", "UI/Map/Home", "UI/Map/Home/Lock", "UI/Map/Forest", "UI/Map/Forest/Lock",
        "UI/Map/Close", "UI/Boosters", "UI/Boosters/Offers", "UI/Boosters/Active", "UI/BoosterOffer",
        "UI/BoosterOffer/Claim", "UI/BoosterOffer/Refuse", "UI/LevelUp", "World/Character/Skins/0", "UI/House",
        "UI/House/Tabs/Floor", "UI/House/List/0", "UI/House/Buy", "UI/House/Close", "UI/House/Name",
        "World/Room/Floor/0", "World/Room/Comp/0", "UI/Purchases", "UI/Purchases/Rewarded/0/Claim",
        "UI/Purchases/Rewarded/0/Cooldown", "UI/Purchases/Rewarded/1/Claim", "UI/Purchases/Changers/0/Claim",
        "UI/Purchases/Changers/2/Claim", "UI/Purchases/Close", "UI/Challenges", "UI/Challenges/List/SpaghettiBreak",
        "UI/Challenges/Play", "UI/Challenges/Close", "UI/Challenges/List/PumpUp", "UI/Challenges/List/GuitarPlay",
        "UI/Challenges/List/Dance", "UI/Play/Area/Rhythm/Lanes/0", "UI/Play/Area/Rhythm/Lanes/1",
        "UI/Play/Area/Rhythm/Lanes/2", "UI/Play/Area/Rhythm/Lanes/3", "UI/Play/Area/Swipe"})
    EXPECT_NE(e.Find(path), nullptr) << path;
  // The main screen: menu, header and corner; every side panel closed.
  for (const char* shown : {"UI/Menu", "UI/Header", "UI/Corner/Settings", "UI/Corner/Credits", "UI/Boosters"})
    EXPECT_TRUE(Active(shown)) << shown;
  for (const char* hidden :
       {"UI/Play", "UI/Results", "UI/Bloggers", "UI/House", "UI/Map", "UI/BoosterOffer", "UI/Purchases", "UI/Challenges"})
    EXPECT_FALSE(Active(hidden)) << hidden;
}

// The challenges panel replaces the menu; its close brings the main screen back, and a start from
// it leaves only the play panel shown, though its onHide shows the menu and header on the way.
TEST_F(HomeRoad, AStartFromTheChallengesPanelLeavesOnlyThePlayPanel) {
  Start();
  Click("UI/Menu/Challenges");
  EXPECT_TRUE(Active("UI/Challenges"));
  EXPECT_FALSE(Active("UI/Menu"));
  Click("UI/Challenges/Close");
  EXPECT_FALSE(Active("UI/Challenges"));
  EXPECT_TRUE(Active("UI/Menu") && Active("UI/Header") && Active("UI/Corner/Settings"));

  Click("UI/Menu/Challenges");
  Click("UI/Challenges/Play");
  EXPECT_TRUE(Active("UI/Play"));
  for (const char* hidden :
       {"UI/Challenges", "UI/Menu", "UI/Header", "UI/Corner/Settings", "UI/Corner/Credits", "UI/Play/Timer"})
    EXPECT_FALSE(Active(hidden)) << hidden;
  Seconds(2.3);
  EXPECT_TRUE(Active("UI/Play/Timer"));
}

// The spaghetti break's outcomes dress the stunt: a success breaks the spaghetti, bursts green,
// speeds the character up and makes the worn face happy; a failure puts the spaghetti back, bursts
// red, resets the speed and makes the face sad.
TEST_F(HomeRoad, TheSpaghettiBreakDressesItsOutcomes) {
  Start();
  auto* slider = e.Find("UI/Play/Area/Spaghetti")->GetComponent<BaseScoringSlider>();
  ASSERT_NE(slider, nullptr);
  ASSERT_EQ(Play()->GetSliderByIndex(0), slider) << "the play panel feeds the set's mini-game";
  const char* prop = "World/Props/SpaghettiBreak/Spaghetti";
  auto* face = e.Find("World/Character/Skins/0/Body/Head/Face")->GetComponent<engine::FaceMesh>();
  ASSERT_NE(face, nullptr);
  auto burst = [&](const char* name) {
    return e.Find((std::string("World/Props/SpaghettiBreak/Effects/") + name).c_str())
        ->GetComponent<engine::ParticleEffect>();
  };
  ASSERT_TRUE(Active("World/Props/SpaghettiBreak/Effects/Success") && Active("World/Props/SpaghettiBreak/Effects/Fail"));

  slider->onSuccess.Raise();
  e.Step(kDt);
  EXPECT_FALSE(Active((std::string(prop) + "/Whole").c_str()));
  EXPECT_TRUE(Active((std::string(prop) + "/Pieces/0").c_str()));
  EXPECT_TRUE(burst("Success")->IsPlaying());
  EXPECT_NEAR(Character()->Speed(), 1.1f, 1e-6);
  EXPECT_GT(face->GetBlendShapeWeight(EmojiController::_happyBlendShape), 0.0f);
  Seconds(1);

  slider->onFail.Raise();
  e.Step(kDt);
  EXPECT_TRUE(Active((std::string(prop) + "/Whole").c_str()));
  EXPECT_FALSE(Active((std::string(prop) + "/Pieces/0").c_str()));
  EXPECT_TRUE(burst("Fail")->IsPlaying());
  EXPECT_EQ(Character()->Speed(), 1.0f);
  EXPECT_GT(face->GetBlendShapeWeight(EmojiController::_sadBlendShape), 0.0f);
}

// The purchases panel opens over the menu from the menu and from both add buttons, built once
// with the header's counters: a changer takes the header's coins and pays the header's money.
TEST_F(HomeRoad, PurchasesOpenOverTheMenuAndPayIntoTheHeader) {
  Start();
  for (const char* button : {"UI/Menu/Purchases", "UI/Header/AddMoney", "UI/Header/AddCoins"}) {
    SCOPED_TRACE(button);
    Click(button);
    EXPECT_TRUE(Active("UI/Purchases"));
    EXPECT_TRUE(Active("UI/Menu") && Active("UI/Header"));
    Click("UI/Purchases/Close");
    EXPECT_FALSE(Active("UI/Purchases"));
    EXPECT_TRUE(Active("UI/Menu"));
  }
  EXPECT_EQ(e.Find("UI/Purchases/Changers/3"), nullptr) << "built once";
  controller->Coins()->AddCounter(10);
  Click("UI/Menu/Purchases");
  Click("UI/Purchases/Changers/0/Claim");
  EXPECT_EQ(controller->Coins()->CounterValue(), 0);
  Seconds(3);
  EXPECT_EQ(controller->Money()->CounterValue(), 10 * configs->moneyToCoin);
}

// The bloggers shop applies the saved skin while it builds; the profile card, constructed first,
// shows it.
TEST_F(HomeRoad, ProfileCardShowsTheSavedSkin) {
  Progress record;
  record.AddPurchased(ItemCategory::Skin, 2);
  record.SetSelected(ItemCategory::Skin, 2);
  Start(DataExtentions::ToJson(record));
  auto* bloggers = e.Find("UI/Bloggers")->GetComponent<ShopView>();
  ASSERT_GT(bloggers->_items.size(), 2u);
  const ItemData& skin = *bloggers->_items[2];
  auto* name = e.Find("UI/Profile/Name")->GetComponent<engine::LocalizedText>();
  EXPECT_EQ(name->StringReference().key, skin.nameLocalized.key);
  EXPECT_EQ(e.Find("UI/Profile/Avatar")->GetComponent<engine::ui::Image>()->sprite, skin.icon);
}

// Play hides everything but the play panel; after the fade the timer counts; at the time-out the
// results open, with the challenge's views and likes, before the likes maker starts over.
TEST_F(HomeRoad, TimeOutOpensTheResultsBeforeTheMiniGamesReset) {
  Start();
  Click("UI/Menu/Play");
  EXPECT_TRUE(Active("UI/Play"));
  for (const char* hidden : {"UI/Menu", "UI/Header", "UI/Corner/Settings", "UI/Corner/Credits", "UI/Play/Timer"})
    EXPECT_FALSE(Active(hidden)) << hidden;
  Seconds(2.3);
  EXPECT_TRUE(Active("UI/Play/Timer"));
  EXPECT_EQ(TextAt("UI/Play/Timer/Text"), "100%");

  controller->GameplayViews()->AddCounter(950);
  controller->GameplayLikes()->AddCounter(57);
  Character()->UpSpeed();
  bool resultsOpenFirst = false;
  int likesAtTimeOut = -1;
  auto probe = Play()->onHide.Subscribe([&] {
    likesAtTimeOut = controller->GameplayLikes()->CounterValue();
    resultsOpenFirst = Active("UI/Results") && controller->GameplayViews()->CounterValue() == 950;
  });
  for (int frame = 0; frame < 40 * 60 && !Active("UI/Results"); ++frame) e.Step(kDt);
  ASSERT_TRUE(Active("UI/Results"));
  EXPECT_TRUE(resultsOpenFirst);
  EXPECT_FALSE(Active("UI/Play"));
  EXPECT_EQ(Character()->Speed(), 1.0f) << "the stunt back at its normal speed";
  EXPECT_EQ(TextAt("UI/Results/Views/Value"), "950");
  EXPECT_EQ(TextAt("UI/Results/Likes/Value"), std::to_string(likesAtTimeOut));
  EXPECT_GE(likesAtTimeOut, 57);

  // The claim: the results fly into the header, the subscribers count up, the main screen returns.
  Seconds(3);
  const int money = Results()->MoneyResult(), coins = Results()->CoinsResult();
  const int subscribers = Results()->SubscribersResult();
  EXPECT_EQ(money, 950 / configs->viewsToMoney);
  EXPECT_EQ(subscribers, likesAtTimeOut / configs->likesToSubscriber + 950 / configs->viewsToSubscriber);
  Click("UI/Results/Claim");
  EXPECT_FALSE(Active("UI/Results"));
  EXPECT_TRUE(Active("UI/Menu") && Active("UI/Header") && Active("UI/Corner/Settings"));
  EXPECT_EQ(controller->GameplayViews()->CounterValue(), 0);
  Seconds(3);
  EXPECT_EQ(controller->Money()->CounterValue(), money);
  EXPECT_EQ(controller->Coins()->CounterValue(), coins);
  EXPECT_EQ(controller->Subscribers()->CounterValue(), subscribers);
}

// A challenge that earned nothing still sends both flights and closes the results.
TEST_F(HomeRoad, ZeroClaimStartsBothFlightsAndCloses) {
  Start();
  Click("UI/Menu/Play");
  Seconds(2.2 + configs->chellengeTime + 2.1);
  ASSERT_TRUE(Active("UI/Results/Claim"));
  Click("UI/Results/Claim");
  EXPECT_EQ(Effects()->RunningFlights(), 2u);
  EXPECT_FALSE(Active("UI/Results"));
  EXPECT_TRUE(Active("UI/Menu"));
  Seconds(3);
  EXPECT_EQ(controller->Money()->CounterValue(), 0);
  EXPECT_EQ(Effects()->RunningFlights(), 0u);
}

// Abandoned during the wait, the fade or the countdown: nothing is paid, the results never open,
// and the main screen returns with the gameplay counters at 0.
TEST_F(HomeRoad, AbandoningPaysNothing) {
  Start();
  for (double at : {0.5, 1.5, 6.0}) {
    SCOPED_TRACE(at);
    Click("UI/Menu/Play");
    Seconds(at);
    controller->GameplayViews()->AddCounter(500);
    controller->GameplayLikes()->AddCounter(20);
    Character()->UpSpeed();
    Click("UI/Play/Close");
    EXPECT_EQ(Character()->Speed(), 1.0f);
    EXPECT_FALSE(Active("UI/Play"));
    EXPECT_TRUE(Active("UI/Menu") && Active("UI/Header") && Active("UI/Corner/Credits"));
    EXPECT_EQ(controller->GameplayViews()->CounterValue(), 0);
    EXPECT_EQ(controller->GameplayLikes()->CounterValue(), 0);
    Seconds(configs->chellengeTime + 5.0);
    EXPECT_FALSE(Active("UI/Results"));
    EXPECT_EQ(controller->Money()->CounterValue(), 0);
    EXPECT_EQ(controller->Subscribers()->CounterValue(), 0);
  }
}
