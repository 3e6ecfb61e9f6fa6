#pragma once
// The booster part of a scene as the home scene builds it, over a header with money and coins,
// one coin-flight system and a subscribers display, with boosters made in the test. The clock
// starts at 0.25 s and moves in quarter seconds, so every schedule time is exact.
#include <gtest/gtest.h>

#include <memory>

#include "CodeBase/Counters/SubscribersView.h"
#include "CodeBase/Gameplay/Boosters/BoosterGiverView.h"
#include "CodeBase/Gameplay/Boosters/BoosterPrefabs.h"
#include "CodeBase/Infrastructure/FlyingIconPrefabs.h"
#include "CodeBase/Infrastructure/GameData.h"
#include "ServiceRoot.h"
#include "Scenes/BoosterUi.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/ui/Canvas.h"

namespace testsupport {

class BoosterFixture : public ::testing::Test {
 public:
  static constexpr double kDt = 0.25;

  BoosterFixture() {
    CodeBase::LoadSprites();
    services.configs.moneyEffect = CodeBase::MoneyEffectPrefab();
    services.configs.coinsEffect = CodeBase::CoinsEffectPrefab();
    services.configs.prices = {{CodeBase::PriceType::Money, "icon_money"}, {CodeBase::PriceType::Coin, "icon_coin"}};
    auto& canvasRect = engine::ui::RectTransform::Create("UI");
    ui = &canvasRect;
    canvasRect.Owner().AddComponent<engine::ui::Canvas>();
    moneyView = &HeaderView(canvasRect, "Money", CodeBase::PriceType::Money);
    coinsView = &HeaderView(canvasRect, "Coins", CodeBase::PriceType::Coin);
    effects = &engine::GameObject::Create("Effects").AddComponent<CodeBase::SpawnCountersEffectSystem>();
    effects->canvas = canvasRect.Owner().GetComponent<engine::ui::Canvas>();
    subscribersView = &engine::GameObject::Create("Subscribers").AddComponent<CodeBase::SubscribersView>();
    Rebuild();
  }

  // A fresh giver and panel (the old ones and their offers are removed), with the test's settings.
  void Rebuild() {
    if (giver) engine::Destroy(&giver->Owner());
    if (panel) engine::Destroy(&panel->Owner());
    engine::LogCapture quiet;  // the test sets the giver's data itself
    Scenes::BoosterUi built = Scenes::BuildBoosterUi(*ui, engine::AssetDatabase::Shared(), Scenes::SceneCheck("Test"));
    giver = built.giver;
    panel = built.panel;
    giver->_configs = &configs;
  }

  // A one-off booster paying `count` (before the level factor) in money or coins.
  const CodeBase::ConsumableBoosterData& OneOff(int count, CodeBase::PriceType type = CodeBase::PriceType::Money) {
    auto d = std::make_unique<CodeBase::ConsumableBoosterData>();
    d->boosterType = type == CodeBase::PriceType::Money ? CodeBase::BoosterType::Money : CodeBase::BoosterType::Coins;
    d->boosterName = {"Boosters", "MoneyName"};
    d->boosterSprite = "icon_money";
    d->boosterItem = CodeBase::BoosterItemPrefab("Money", "icon_money");
    d->consumableType = type;
    d->consumableCount = count;
    const CodeBase::ConsumableBoosterData& out = *d;
    owned.push_back(std::move(d));
    giver->_consumableBoosters.push_back(&out);
    return out;
  }
  const CodeBase::ContiniousBoosterData& Timed(CodeBase::BoosterType type, float duration = 30) {
    auto d = std::make_unique<CodeBase::ContiniousBoosterData>();
    d->boosterType = type;
    d->boosterName = {"Boosters", "GasMaskName"};
    d->boosterSprite = "icon_gasmask";
    d->boosterItem = CodeBase::BoosterItemPrefab(CodeBase::BoosterTypeName(type), "icon_gasmask");
    d->boosterDuration = duration;
    const CodeBase::ContiniousBoosterData& out = *d;
    owned.push_back(std::move(d));
    giver->_continiousBoosters.push_back(&out);
    return out;
  }

  // Builds the scene's model at `level` and constructs the giver, as the scene controller does.
  void Construct(int level = 0) {
    engine::LogCapture quiet;  // the bare subscribers display has no number or bar
    subscribersView->Construct(level, subscribers, bar);
    moneyView->Construct(moneyCounter.CounterValue());
    coinsView->Construct(coinsCounter.CounterValue());
    giver->Construct(moneyCounter, coinsCounter, *moneyView, *coinsView, *effects, *subscribersView);
    constructedAt = e.Frame().gameNow;
  }
  void Steps(int n) { e.StepFrames(n, kDt); }
  // Runs frames until `seconds` of game time have passed since Construct.
  void RunTo(double seconds) {
    while (e.Frame().gameNow - constructedAt < seconds - 1e-9) e.Step(kDt);
  }
  void Click(const CodeBase::BoosterGiverView::IssuedBooster& offer) {
    ASSERT_TRUE(offer.Item.Get());
    offer.Item->_boosterButton->onClick.Invoke();
  }
  void ClaimButton() { panel->_claimButton->onClick.Invoke(); }
  void RefuseButton() { panel->_refuseButton->onClick.Invoke(); }

  engine::Engine e;
  ServiceRoot services{0.25};
  CodeBase::BoosterConfigs configs;
  engine::ui::RectTransform* ui = nullptr;
  CodeBase::Counter moneyCounter{0}, coinsCounter{0}, subscribers{0};
  CodeBase::Bar bar{0, 100};
  CodeBase::CounterView* moneyView = nullptr;
  CodeBase::CounterView* coinsView = nullptr;
  CodeBase::SpawnCountersEffectSystem* effects = nullptr;
  CodeBase::SubscribersView* subscribersView = nullptr;
  CodeBase::BoosterGiverView* giver = nullptr;
  CodeBase::BoosterPanel* panel = nullptr;
  double constructedAt = 0;
  std::vector<std::unique_ptr<CodeBase::BoosterData>> owned;

 private:
  static CodeBase::CounterView& HeaderView(engine::ui::RectTransform& parent, const char* name, CodeBase::PriceType type) {
    auto& rect = engine::ui::RectTransform::Create(name, parent);
    auto& view = rect.Owner().AddComponent<CodeBase::CounterView>();
    view._counterType = type;
    view._counterText = &engine::ui::RectTransform::Create("Value", rect).Owner().AddComponent<engine::ui::Text>();
    view._counterImage = &engine::ui::RectTransform::Create("Icon", rect).Owner().AddComponent<engine::ui::Image>();
    return view;
  }
};

}  // namespace testsupport
