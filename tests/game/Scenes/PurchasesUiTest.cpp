// The shipped purchases and the panel both content scenes build from them.
#include "Scenes/PurchasesUi.h"

#include <gtest/gtest.h>

#include <utility>

#include "CodeBase/Counters/Bar.h"
#include "CodeBase/Counters/Counter.h"
#include "CodeBase/Infrastructure/GameData.h"
#include "CodeBase/Infrastructure/GlobalConfigs.h"
#include "CodeBase/Menu/Base_UI_Controller.h"
#include "CodeBase/Shops/Purchases/MoneyItem.h"
#include "CodeBase/Shops/Purchases/RewardedItem.h"
#include "Lines.h"
#include "ServiceRoot.h"
#include "Scenes/SceneNames.h"
#include "engine/Engine.h"
#include "TempDir.h"
#include "engine/Log.h"
#include "engine/assets/AssetLoader.h"
#include "engine/localisation/Localization.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteRegistry.h"
#include "engine/ui/Text.h"

using namespace CodeBase;

// Reads the loaded assets straight from the database, with no scene: the two rewarded entries
// against fixed values, and the changers against the exchange rate in the global configs.
TEST(PurchasesData, ShippedEntriesPayWhatTheyShow) {
  engine::Engine e;
  Scenes::RegisterAll();
  ASSERT_TRUE(LoadGameData(DefaultDataDirectory()).empty());
  const engine::AssetDatabase& db = engine::AssetDatabase::Shared();
  const GlobalConfigs* configs = db.First<GlobalConfigs>();
  ASSERT_NE(configs, nullptr);
  const auto* money = db.Get<RewardedItemData>("Purchases/RewardedMoney");
  const auto* coins = db.Get<RewardedItemData>("Purchases/RewardedCoins");
  ASSERT_TRUE(money && coins);
  EXPECT_EQ(money->rewardedType, PriceType::Money);
  EXPECT_EQ(money->rewardCount, 500);
  EXPECT_FLOAT_EQ(money->cooldownTime, 120);
  EXPECT_EQ(coins->rewardedType, PriceType::Coin);
  EXPECT_EQ(coins->rewardCount, 20);
  EXPECT_FLOAT_EQ(coins->cooldownTime, 180);
  // What each changer costs in coins, in the order of Scenes::kChangers; reordering one list
  // without the other breaks the pairing by index.
  const int coinsWorth[] = {10, 50, 200};
  for (int i = 0; i < 3; ++i) {
    const auto* changer = db.Get<MoneyItemData>(Scenes::kChangers[i]);
    ASSERT_NE(changer, nullptr);
    // The rate comes from the configs instead of being written here, so a new rate needs new
    // rewards too: at 100 money to a coin the 50-coin changer has to pay 50 * 100 = 5000.
    EXPECT_EQ(changer->rewardCount, coinsWorth[i] * configs->moneyToCoin) << "a whole number of coins";
    EXPECT_NE(engine::ui::SpriteRegistry::Shared().Find(changer->rewardSprite), nullptr);
  }
}

// Feeds hand-written JSON through the same loader setup as the game data and looks for the
// messages. A missing sprite is an error, while an odd amount, a short cooldown and an unusual
// reward type are warnings.
TEST(PurchasesData, BadEntriesNameFileAndField) {
  engine::Engine e;
  LoadSprites();
  engine::AssetLoader loader;
  ConfigureDataLoader(loader);
  const std::string configs = testsupport::ReadFileText(DefaultDataDirectory() / "GlobalConfigs.json");
  ASSERT_FALSE(configs.empty());
  engine::LogCapture quiet;
  // The shipped global configs go in with the bad entries because the check of rewardCount needs
  // moneyToCoin: 5050 at a rate of 100 is 50 whole coins with 50 left over, so the changer pays
  // 5000.
  auto result = loader.LoadTexts({{"GlobalConfigs.json", configs},
                                  {"Purchases/Odd.json", R"({"kind": "Data/Purchases/MoneyItem", "rewardCount": 5050,
                                     "rewardSprite": "purchase_money_small"})"},
                                  {"Purchases/Broken.json", R"({"kind": "Data/Purchases/MoneyItem", "rewardCount": 100})"},
                                  {"Purchases/Fast.json", R"({"kind": "Data/Purchases/RewardedItem", "rewardedType": "Views",
                                     "rewardCount": 10, "cooldownTime": 5})"}});
  const std::string errors = testsupport::Joined(result.errors), warnings = testsupport::Joined(result.warnings);
  EXPECT_NE(errors.find("Purchases/Broken.json: rewardSprite: missing"), std::string::npos) << errors;
  EXPECT_NE(warnings.find("Purchases/Odd.json: rewardCount: 5050 is no multiple of moneyToCoin 100: the changer pays 5000"),
            std::string::npos)
      << warnings;
  // Both findings about Fast.json have to be there, so the first one must not end the checking of
  // that entry.
  EXPECT_NE(warnings.find("Purchases/Fast.json: cooldownTime"), std::string::npos) << warnings;
  EXPECT_NE(warnings.find("Purchases/Fast.json: rewardedType"), std::string::npos) << warnings;
}

// Built as the scene builds it and constructed as the controller does: the paths scripts use, the
// texts of the shipped entries, a claim through the scene's own buttons.
TEST(PurchasesUi, BothScenesHoldThePanelWithTheShippedEntries) {
  // Each pass makes its own engine, services and counters, so the forest starts from zero and not
  // from what the claim at home left behind.
  for (const char* scene : {Scenes::kHome, Scenes::kForest}) {
    SCOPED_TRACE(scene);
    engine::Engine e;
    Scenes::RegisterAll();
    ASSERT_TRUE(LoadGameData(DefaultDataDirectory()).empty());
    testsupport::ServiceRoot services;
    services.root->_globalConfigs = engine::AssetDatabase::Shared().First<GlobalConfigs>();
    engine::LogCapture quiet;
    ASSERT_TRUE(e.Scenes().LoadImmediately(scene));
    engine::GameObject* panelObj = e.Find("UI/Purchases");
    ASSERT_NE(panelObj, nullptr);
    EXPECT_FALSE(panelObj->ActiveSelf());
    auto* panel = panelObj->GetComponent<PurchasesView>();
    ASSERT_NE(panel, nullptr);
    // The cooldown table is static and outlives the engine. A cooldown left by another test or by
    // the pass before would show the Cooldown object, which is expected to be hidden below.
    RewardedItem::CooldownByType().clear();

    // At home the scene's controller builds the panel with the header's counters and flights;
    // where no controller does, the test builds it without flights.
    Counter ownMoney(0), ownCoins(0), subscribers(0);
    Bar bar(0, 100);
    Counter* money = &ownMoney;
    Counter* coins = &ownCoins;
    engine::GameObject* controllerObj = e.Find("SceneController");
    // Forms one condition for two cases: no controller object in the scene, or an object without
    // the component. Either one leads to the else branch.
    if (auto* controller = controllerObj ? controllerObj->GetComponent<Base_UI_Controller>() : nullptr) {
      // The pointers move to the controller's counters because the panel at home spends and pays
      // those; the local ones would stay at zero and the checks below would read the wrong pair.
      money = controller->Money();
      coins = controller->Coins();
      ASSERT_NE(money, nullptr);
    } else {
      auto& subsView = engine::GameObject::Create("Subscribers").AddComponent<SubscribersView>();
      subsView.Construct(0, subscribers, bar);
      // The three null arguments stand for the flights, so the panel has to pay out without them.
      panel->Construct(ownMoney, ownCoins, nullptr, nullptr, nullptr, subsView);
    }
    // Exactly the price of the middle changer: the claim succeeds and leaves 0 coins, which shows
    // that the full price was taken and nothing more.
    coins->AddCounter(50);
    panel->Show();
    for (const char* path : {"UI/Purchases/Rewarded/0/Claim", "UI/Purchases/Rewarded/1/Claim", "UI/Purchases/Changers/0/Claim",
                             "UI/Purchases/Changers/2/Claim", "UI/Purchases/Close"})
      EXPECT_NE(e.Find(path), nullptr) << path;
    ASSERT_NE(e.Find("UI/Purchases/Rewarded/0/Cooldown"), nullptr);
    EXPECT_FALSE(e.Find("UI/Purchases/Rewarded/0/Cooldown")->ActiveSelf());
    EXPECT_EQ(e.Find("UI/Purchases/Rewarded/0")->GetComponent<RewardedItem>()->_rewardedCountText->text, "500");
    EXPECT_EQ(e.Find("UI/Purchases/Changers/1")->GetComponent<MoneyItem>()->_coinsPriceText->text, "50");
    // There are three changers, numbered 0 to 2, so a child 3 would mean that the entries were
    // added a second time.
    EXPECT_EQ(e.Find("UI/Purchases/Changers/3"), nullptr) << "built once";

    // Invokes the button's event directly, without a pointer, so this step tests the button's link
    // to the purchase and not whether the button can be reached on screen.
    e.Find("UI/Purchases/Changers/1/Claim")->GetComponent<engine::ui::Button>()->onClick.Invoke();
    // The coins go at once, in the same call, but the money may still be on its way. That is why
    // the money is read only after 5 * 60 frames, or five seconds: 50 coins * 100 = 5000.
    EXPECT_EQ(coins->CounterValue(), 0);
    e.StepFrames(5 * 60, 1.0 / 60);  // the scene's flights land
    EXPECT_EQ(money->CounterValue(), 5000);
    // Leaves the static table empty for whichever test runs next.
    RewardedItem::CooldownByType().clear();
  }
}

namespace {

// Bottom and top of an object's rectangle on the canvas.
std::pair<float, float> Span(engine::GameObject& obj) {
  // Corner 0 is at the bottom and corner 1 at the top of the left side. With y growing upwards,
  // first is the lower edge and second the upper one.
  const auto corners = obj.GetComponent<engine::ui::RectTransform>()->GetWorldCorners();
  return {corners[0].y, corners[1].y};
}

}  // namespace

// Each entry stacks its picture, its amount and its button from the top, none over another, so
// the amount is never drawn half under the button; the one-line labels stay on one line in any
// language (a wrapped "Watch" or cooldown time would spill out of the button).
TEST(PurchasesUi, EntryPartsDoNotCoverOneAnother) {
  engine::Engine e;
  Scenes::RegisterAll();
  ASSERT_TRUE(LoadGameData(DefaultDataDirectory()).empty());
  testsupport::ServiceRoot services;
  services.root->_globalConfigs = engine::AssetDatabase::Shared().First<GlobalConfigs>();
  engine::LogCapture quiet;
  ASSERT_TRUE(e.Scenes().LoadImmediately(Scenes::kHome));
  // The panel starts inactive, so it is shown before its rectangles are measured.
  e.Find("UI/Purchases")->GetComponent<PurchasesView>()->Show();
  struct Case {
    const char* entry;
    const char* amount;
  };
  // The amount's object is called Count in a rewarded entry and Money in a changer, hence the
  // second column.
  const Case cases[] = {{"UI/Purchases/Rewarded/0", "Count"}, {"UI/Purchases/Rewarded/1", "Count"},
                        {"UI/Purchases/Changers/0", "Money"}, {"UI/Purchases/Changers/2", "Money"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    engine::GameObject* entry = e.Find(c.entry);
    ASSERT_NE(entry, nullptr);
    engine::GameObject* picture = entry->Find("Icon");
    engine::GameObject* amount = entry->Find(c.amount);
    engine::GameObject* button = entry->Find("Claim");
    ASSERT_TRUE(picture && amount && button);
    // As y grows upwards, lying below means that the upper edge of the lower part is no higher
    // than the lower edge of the one above. Equal edges pass, so parts may touch but not overlap.
    EXPECT_LE(Span(*amount).second, Span(*picture).first) << "the amount under the picture";
    EXPECT_LE(Span(*button).second, Span(*amount).first) << "the button under the amount";
    // The argument true takes in inactive children as well, so a label that is hidden at the
    // moment is checked too.
    for (engine::ui::Text* label : button->GetComponentsInChildren<engine::ui::Text>(true)) {
      EXPECT_FALSE(label->wrap) << label->Owner().Name();
    }
    // An entry without a Cooldown object skips this block. Where there is one it starts hidden, so
    // its labels are found only because inactive objects are included.
    if (engine::GameObject* cooldown = entry->Find("Cooldown")) {
      for (engine::ui::Text* label : cooldown->GetComponentsInChildren<engine::ui::Text>(true)) {
        EXPECT_FALSE(label->wrap) << label->Owner().Name();
      }
    }
  }
  RewardedItem::CooldownByType().clear();
}
