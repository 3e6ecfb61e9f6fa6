/*
 * Checks that counter and bar displays turn numbers into text, icon and slider state. The fixture
 * loads a small configuration from JSON, gives it to a Bootstrap and steps one frame, so that the
 * root is the shared instance before a view is built. Construct picks the icon for the view's kind
 * and then draws the value; DrawCounter and DrawBar redraw later values.
 */
#include <gtest/gtest.h>

#include "CodeBase/Counters/BarView.h"
#include "CodeBase/Counters/CounterView.h"
#include "CodeBase/Infrastructure/Bootstrap.h"
#include "CodeBase/Infrastructure/GameData.h"
#include "CodeBase/Infrastructure/GlobalConfigs.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetLoader.h"
#include "engine/ui/RectTransform.h"

using namespace CodeBase;
using engine::ui::RectTransform;

namespace {

// Balancing data with two Coin icons, held by the test's service root.
class CounterViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(LoadSprites());
    engine::AssetLoader loader;
    ConfigureDataLoader(loader);
    auto result = loader.LoadTexts({{"GlobalConfigs.json", R"({
      "kind": "Data/GlobalConfigs", "chellengeTime": 30,
      "viewsToMoney": 20, "likesToCoin": 10, "viewsToSubscriber": 100, "likesToSubscriber": 10, "moneyToCoin": 100,
      "levels": [ { "requiredSubscribers": 100, "scoreFactor": 1 } ],
      "moneyPriceLadder": [100], "coinPriceLadder": [5],
      "prices": [ { "priceType": "Money", "priceIcon": "icon_money" }, { "priceType": "Coin", "priceIcon": "icon_coin" },
                  { "priceType": "Likes", "priceIcon": "icon_like" }, { "priceType": "Views", "priceIcon": "icon_view" },
                  { "priceType": "Subscribers", "priceIcon": "icon_subscriber" },
                  { "priceType": "Coin", "priceIcon": "icon_money" } ],
      "moneyEffect": "MoneyEffect", "coinsEffect": "CoinsEffect" })"}});
    ASSERT_TRUE(result.Ok());
    // Kept in the fixture because the local result ends with SetUp, while the root goes on using
    // the configs from this database.
    assets = result.assets;
    services = &engine::GameObject::Create("Bootstrap").AddComponent<Bootstrap>();
    services->_globalConfigs = assets->First<GlobalConfigs>();
    engine::LogCapture quiet;  // a root without a scene loader says so
    engine_.Step(1.0 / 60);    // the root claims the instance on its first frame
    ASSERT_EQ(Bootstrap::Instance(), services);
  }

  // Builds a view with its text and icon as children and leaves Construct to the test, which can
  // thus prepare the configs or the log first.
  template <class View>
  View& MakeView(PriceType type) {
    auto& root = RectTransform::Create("Coins");
    auto& view = root.Owner().AddComponent<View>();
    view._counterType = type;
    view._counterText = &RectTransform::Create("Text", root).Owner().AddComponent<engine::ui::Text>();
    view._counterImage = &RectTransform::Create("Icon", root).Owner().AddComponent<engine::ui::Image>();
    return view;
  }

  engine::Engine engine_;
  std::shared_ptr<const engine::AssetDatabase> assets;
  Bootstrap* services = nullptr;
};

// Notes the values that Construct passes on instead of writing text, so the base class is tested
// without the number format.
class RecordingView : public BaseCounterView {
 public:
  void DrawCounter(int counterValue) override { drawn.push_back(counterValue); }
  std::vector<int> drawn;
};

}  // namespace

TEST_F(CounterViewTest, ConstructTakesTheFirstIconOfItsKindThenDraws) {
  auto& view = MakeView<RecordingView>(PriceType::Coin);
  view.Construct(42);
  // The data lists Coin twice, first with icon_coin and last with icon_money; the first entry
  // wins.
  EXPECT_EQ(view._counterImage->sprite, "icon_coin");
  EXPECT_EQ(view.drawn, std::vector<int>{42});
  EXPECT_EQ(view.ImageRect(), view._counterImage->Owner().GetComponent<RectTransform>());
}

TEST_F(CounterViewTest, DrawCounterWritesTheShortForm) {
  auto& view = MakeView<CounterView>(PriceType::Views);
  view.Construct(1500);
  EXPECT_EQ(view._counterText->text, "1.5K");
  view.DrawCounter(-5);
  EXPECT_EQ(view._counterText->text, "-5");
}

TEST_F(CounterViewTest, MissingIconOrReferencesAreLoggedAndHarmless) {
  // Without configs the icon search finds nothing. The error names the kind by number, 4 for Coin,
  // and Construct still goes on to the drawing.
  services->_globalConfigs = nullptr;
  engine::LogCapture log;
  auto& view = MakeView<CounterView>(PriceType::Coin);
  view.Construct(7);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no icon for kind 4"));
  EXPECT_EQ(view._counterText->text, "7") << "the number is still drawn";
  // No reference is set here, neither text nor image: Construct gets through with a warning and
  // ImageRect returns null.
  auto& bare = engine::GameObject::Create("Bare").AddComponent<CounterView>();
  bare.Construct(1);
  EXPECT_EQ(bare.ImageRect(), nullptr);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no _counterText"));
}

TEST_F(CounterViewTest, DrawBarSetsTheMaximumBeforeTheValue) {
  auto& root = RectTransform::Create("Bar");
  auto& slider = RectTransform::Create("Slider", root).Owner().AddComponent<engine::ui::Slider>();
  auto& view = root.Owner().AddComponent<BarView>();
  view._barSlider = &slider;
  struct Case {
    int current, max;
    float value, maxValue;
  };
  // In order: above max shows full; then a value above the old maximum is not clamped to it.
  for (const Case& c : std::vector<Case>{{250, 200, 200, 200}, {80, 100, 80, 100}, {50, 300, 50, 300}, {90, 100, 90, 100}, {250, 300, 250, 300}, {10, 0, 0, 0}}) {
    // One slider serves all the cases, so each starts from the limits the previous one left. For
    // 250/300 after 90/100, setting the value first would cut it to 100.
    view.DrawBar(c.current, c.max);
    EXPECT_FLOAT_EQ(slider.MaxValue(), c.maxValue) << c.current << "/" << c.max;
    EXPECT_FLOAT_EQ(slider.Value(), c.value) << c.current << "/" << c.max;
  }
  EXPECT_FLOAT_EQ(slider.MinValue(), 0) << "the minimum stays scene data";
}
