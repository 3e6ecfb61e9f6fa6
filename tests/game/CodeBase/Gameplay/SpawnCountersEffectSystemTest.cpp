/*
 * Checks the coin flights that move an amount from one counter to another. ConvertMultiple takes a
 * list of requests; for each one the source counts down while coins leave the start rectangle, and
 * a coin that lands credits its share to the target. The tests follow this through the counters,
 * the coin objects under the canvas and RunningFlights, which is back at 0 when a flight is done.
 * Whatever cuts a flight short, be it a save, a system switched off or a missing setting, the
 * target must still get the full amount, and only once.
 */
#include "CodeBase/Gameplay/SpawnCountersEffectSystem.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "CodeBase/Gameplay/CountersConvertSystem.h"
#include "CodeBase/Infrastructure/FlyingIconPrefabs.h"
#include "ServiceRoot.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

using namespace CodeBase;
using engine::ui::RectTransform;

namespace {

constexpr double kDt = 1.0 / 60;

// A canvas with a start and an end rectangle and the scene's one flight system.
class CoinFlightTest : public ::testing::Test {
 public:
  CoinFlightTest() {
    auto& canvasRect = RectTransform::Create("UI");
    canvas = &canvasRect.Owner().AddComponent<engine::ui::Canvas>();
    fromUI = &RectTransform::Create("From", canvasRect);
    fromUI->Place({0.5f, 0.5f}, {100, 100}, {0, -400});
    toUI = &RectTransform::Create("To", canvasRect);
    toUI->Place({0.5f, 0.5f}, {100, 100}, {300, 800});
    system = &engine::GameObject::Create("Effects").AddComponent<SpawnCountersEffectSystem>();
    system->canvas = canvas;
  }

  ConversionRequest Request(float pointsPerCoin, Counter& from, Counter& to) {
    return ConversionRequest(pointsPerCoin, from, to, fromUI, toUI, MoneyEffectPrefab());
  }
  // Flying coins, oldest first.
  std::vector<engine::GameObject*> Coins() const {
    // New coins are added at the end of the canvas's children, so child order is spawn order.
    // Coins that are destroyed but still listed are left out.
    std::vector<engine::GameObject*> out;
    for (std::size_t i = 0; i < canvas->Owner().ChildCount(); ++i) {
      engine::GameObject& c = canvas->Owner().Child(i);
      if (!c.IsDestroyed() && c.Name() == "MoneyEffect") out.push_back(&c);
    }
    return out;
  }

  engine::Engine e;
  testsupport::ServiceRoot services;
  engine::ui::Canvas* canvas = nullptr;
  RectTransform* fromUI = nullptr;
  RectTransform* toUI = nullptr;
  SpawnCountersEffectSystem* system = nullptr;
};

}  // namespace

// Ten coins, 1/60 s frames. What each landing credits, in landing order.
TEST_F(CoinFlightTest, TargetReceivesExactlyTheWholeAmount) {
  struct Case {
    int from;
    float pointsPerCoin;
    std::vector<int> landings;
  };
  // The total is the amount divided by pointsPerCoin, and a landing credits the whole points that
  // the running sum has newly passed. 105 gives 10.5 a coin: sums of 10.5, 21 and 31.5 credit 10,
  // 11 and 10. 3 at 2 gives 0.15 a coin, which first passes 1 at the seventh coin (1.05) and ends
  // at 1.5, so the last half is dropped.
  const std::vector<Case> cases{
      {100, 1, {10, 10, 10, 10, 10, 10, 10, 10, 10, 10}},
      {105, 1, {10, 11, 10, 11, 10, 11, 10, 11, 10, 11}},
      {7, 1, {0, 1, 1, 0, 1, 1, 0, 1, 1, 1}},  // the last landing adds what the shares left short
      {333, 1, {33, 33, 33, 34, 33, 33, 34, 33, 33, 34}},
      {1000, 100, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
      {3, 2, {0, 0, 0, 0, 0, 0, 1, 0, 0, 0}},
      {1, 1, {0, 0, 0, 0, 0, 0, 0, 0, 0, 1}},
      {0, 1, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {50, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},  // no sensible rate: drained, nothing credited
      {-20, 1, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.from << " at " << c.pointsPerCoin);
    // The target starts at 1000, so the landings have to be taken as differences and a flight that
    // overwrote the target would show.
    Counter from(c.from), to(1000);
    std::vector<ConversionRequest> list;
    list.push_back(Request(c.pointsPerCoin, from, to));
    system->ConvertMultiple(std::move(list));
    // Coins that have landed stay in this list, so its pointers may only be compared and not
    // followed.
    std::vector<engine::GameObject*> spawned;
    std::vector<int> landings;
    int lastTo = to.CounterValue();
    for (int frame = 0; frame < 90; ++frame) {
      e.Step(kDt);
      for (engine::GameObject* coin : Coins())
        if (std::find(spawned.begin(), spawned.end(), coin) == spawned.end()) spawned.push_back(coin);
      const std::vector<engine::GameObject*> flying = Coins();
      const std::size_t landed = spawned.size() - flying.size();
      // The coins still flying are always the newest ones: they land in spawn order.
      ASSERT_TRUE(std::equal(flying.begin(), flying.end(), spawned.begin() + static_cast<std::ptrdiff_t>(landed)));
      // A landing is noticed by the coin going away and not by the counter, so landings that
      // credit 0 are recorded too. With at most one landing in a frame, the change of the target
      // belongs to that one coin.
      if (landed > landings.size()) {
        ASSERT_EQ(landed, landings.size() + 1) << "one landing per frame at this step";
        landings.push_back(to.CounterValue() - lastTo);
      }
      lastTo = to.CounterValue();
    }
    EXPECT_EQ(spawned.size(), 10u);
    EXPECT_EQ(landings, c.landings);
    EXPECT_EQ(from.CounterValue(), 0);
    EXPECT_EQ(system->RunningFlights(), 0u);
  }
}

TEST_F(CoinFlightTest, SourceCountsDownEveryFrameWhileCoinsLeaveAndLand) {
  Counter from(100), to(0);
  std::vector<int> announced;
  auto sub = from.onValueChanged.Subscribe([&](int v) { announced.push_back(v); });
  services.Sounds();
  std::vector<ConversionRequest> list;
  list.push_back(Request(1, from, to));
  system->ConvertMultiple(std::move(list));
  EXPECT_EQ(services.Sounds()[SoundType::CounterAdd], 1);
  EXPECT_TRUE(announced.empty()) << "the source is read one frame after the order";
  EXPECT_TRUE(Coins().empty());
  e.Step(kDt);
  // The order itself leaves the source alone. The first step reads it and announces the full 100
  // before anything is taken off.
  EXPECT_EQ(announced, std::vector<int>{100}) << "the countdown's first update";
  EXPECT_EQ(Coins().size(), 1u) << "the first coin leaves with it";
  std::vector<std::size_t> coinsAt;
  for (int frame = 0; frame < 70; ++frame) {
    const std::size_t before = announced.size();
    e.Step(kDt);
    if (frame < 28) {
      EXPECT_EQ(announced.size(), before + 1) << "frame " << frame << ": announced even when unchanged";
    }
    coinsAt.push_back(Coins().size());
  }
  ASSERT_FALSE(announced.empty());
  EXPECT_EQ(announced.back(), 0);
  // The last coin leaves before the first one lands, otherwise the count would not reach ten.
  EXPECT_EQ(*std::max_element(coinsAt.begin(), coinsAt.end()), 10u) << "all ten are in the air at once";
  EXPECT_EQ(to.CounterValue(), 100);
  EXPECT_EQ(system->RunningFlights(), 0u);
}

TEST_F(CoinFlightTest, RequestsOfOneCallFlySideBySideWithOneSound) {
  Counter money(40), coins(20), moneyTarget(0), coinsTarget(0);
  services.Sounds();
  std::vector<ConversionRequest> list;
  list.push_back(Request(1, money, moneyTarget));
  // 20 at a rate of 2 pays 10, beside 40 at a rate of 1, so each request keeps its own rate,
  // counters and icon.
  list.push_back(ConversionRequest(2, coins, coinsTarget, fromUI, toUI, CoinsEffectPrefab()));
  system->ConvertMultiple(std::move(list));
  e.StepFrames(10, kDt);
  EXPECT_EQ(system->RunningFlights(), 2u);
  EXPECT_LT(money.CounterValue(), 40);
  EXPECT_LT(coins.CounterValue(), 20);
  e.StepFrames(80, kDt);
  EXPECT_EQ(moneyTarget.CounterValue(), 40);
  EXPECT_EQ(coinsTarget.CounterValue(), 10);
  EXPECT_EQ(services.Sounds()[SoundType::CounterAdd], 1);
  system->ConvertMultiple({});
  EXPECT_EQ(services.Sounds()[SoundType::CounterAdd], 1) << "an empty list only plays the sound";
}

TEST_F(CoinFlightTest, StoppedTimeHoldsTheFlight) {
  Counter from(100), to(0);
  std::vector<ConversionRequest> list;
  list.push_back(Request(1, from, to));
  system->ConvertMultiple(std::move(list));
  e.StepFrames(10, kDt);
  e.SetTimeScale(0);
  // The values to hold are read after one stopped frame, so the 120 frames that follow are
  // compared with a state from stopped time.
  e.Step(kDt);
  const int fromHeld = from.CounterValue(), toHeld = to.CounterValue();
  const std::size_t coinsHeld = Coins().size();
  e.StepFrames(120, kDt);
  EXPECT_EQ(from.CounterValue(), fromHeld);
  EXPECT_EQ(to.CounterValue(), toHeld);
  EXPECT_EQ(Coins().size(), coinsHeld);
  e.SetTimeScale(1);
  e.StepFrames(90, kDt);
  EXPECT_EQ(to.CounterValue(), 100);
  EXPECT_EQ(from.CounterValue(), 0);
}

// Whatever is still on its way when the game saves, or when the system goes, pays out at once.
TEST_F(CoinFlightTest, SettlingPaysTheRestAndClearsTheCoins) {
  struct Case {
    const char* name;
    int framesBefore;
    std::function<void(CoinFlightTest&)> settle;
  };
  // The rows settle a flight at different stages: with the source still unread, with coins in the
  // air, and near the end when much is already credited. The amount paid at once must be just the
  // part still open.
  const std::vector<Case> cases{
      {"save before the source is read", 0, [](CoinFlightTest& t) { t.services.Saves().Save(); }},
      {"save in mid-flight", 20, [](CoinFlightTest& t) { t.services.Saves().Save(); }},
      {"save as the last coins land", 60, [](CoinFlightTest& t) { t.services.Saves().Save(); }},
      {"system switched off", 20, [](CoinFlightTest& t) { t.system->Owner().SetActive(false); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The last row leaves the system off, so switching it on here keeps the rows independent of
    // their order.
    system->Owner().SetActive(true);
    // 333 does not divide evenly by ten coins, so a settlement that paid rounded shares would miss
    // the total.
    Counter from(333), to(0);
    std::vector<ConversionRequest> list;
    list.push_back(Request(1, from, to));
    system->ConvertMultiple(std::move(list));
    e.StepFrames(c.framesBefore, kDt);
    c.settle(*this);
    EXPECT_EQ(from.CounterValue(), 0);
    EXPECT_EQ(to.CounterValue(), 333);
    EXPECT_TRUE(Coins().empty());
    EXPECT_EQ(system->RunningFlights(), 0u);
    // A countdown or coin that went on after settling would change the counters within these 1.5
    // s.
    e.StepFrames(90, kDt);
    EXPECT_EQ(to.CounterValue(), 333) << "nothing twice";
    EXPECT_EQ(from.CounterValue(), 0);
  }
}

TEST_F(CoinFlightTest, HiddenSystemPaysAtOnce) {
  system->Owner().SetActive(false);
  Counter from(25), to(0);
  std::vector<ConversionRequest> list;
  list.push_back(Request(1, from, to));
  // No step follows: on a switched-off object there is no flight to wait for, so the amount must
  // be paid inside this call.
  system->ConvertMultiple(std::move(list));
  EXPECT_EQ(to.CounterValue(), 25);
  EXPECT_EQ(from.CounterValue(), 0);
  EXPECT_EQ(system->RunningFlights(), 0u);
}

TEST_F(CoinFlightTest, FlightOwnsASourceMadeForIt) {
  Counter to(0);
  {
    // The block ends before the first step and drops the test's own pointer, so the flight must
    // hold the counter until it has paid. The other tests pass plain references and keep their
    // counters alive until the flight is over.
    auto payout = std::make_shared<Counter>(60);
    std::vector<ConversionRequest> list;
    list.push_back(ConversionRequest(1, payout, to, fromUI, toUI, MoneyEffectPrefab()));
    system->ConvertMultiple(std::move(list));
  }
  e.StepFrames(90, kDt);
  EXPECT_EQ(to.CounterValue(), 60);
}

TEST_F(CoinFlightTest, MisconfiguredFlightsStillPay) {
  engine::LogCapture log;
  Counter from(50), to(0);
  system->spawnCoinCount = 0;
  std::vector<ConversionRequest> list;
  list.push_back(Request(1, from, to));
  system->ConvertMultiple(std::move(list));
  // With no coins to carry the amount there is no landing to wait for, and the first step pays all
  // of it.
  e.Step(kDt);
  EXPECT_EQ(to.CounterValue(), 50);
  EXPECT_EQ(from.CounterValue(), 0);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "spawnCoinCount"));

  system->spawnCoinCount = 10;
  system->canvas = nullptr;
  Counter from2(30), to2(0);
  // A moved-from vector has no specified content, so it is cleared before it is used again.
  list.clear();
  list.push_back(Request(1, from2, to2));
  system->ConvertMultiple(std::move(list));
  // Without a canvas the credits still follow the timing of the flight, so the test waits for the
  // full flight here.
  e.StepFrames(90, kDt);
  EXPECT_EQ(to2.CounterValue(), 30);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "coins land unseen"));
}

TEST_F(CoinFlightTest, CoinsStartAtTheSourceAndEndOnTheTarget) {
  Counter from(10), to(0);
  std::vector<ConversionRequest> list;
  list.push_back(Request(1, from, to));
  system->ConvertMultiple(std::move(list));
  e.Step(kDt);
  std::vector<engine::GameObject*> coins = Coins();
  ASSERT_EQ(coins.size(), 1u);
  engine::Ref<engine::GameObject> coin(coins[0]);
  const engine::Vec3 start = fromUI->Owner().Position();
  const engine::Vec3 end = toUI->Owner().Position();
  EXPECT_NEAR(coin->Position().x, start.x, 0.01);
  EXPECT_NEAR(coin->Position().y, start.y, 0.01);
  float maxScale = 1;
  engine::Vec3 last{};
  for (int frame = 0; frame < 40 && coin; ++frame) {
    // The position is read before each step, so last is where the coin stood one frame before it
    // was removed. That is close to the target but not on it, which is why 40 px are allowed
    // below.
    last = coin->Position();
    maxScale = std::max(maxScale, coin->LocalScale().x);
    e.Step(kDt);
  }
  EXPECT_FALSE(coin) << "removed once it landed";
  e.StepFrames(30, kDt);  // the flight ends before its counters do
  EXPECT_NEAR(last.x, end.x, 40);
  EXPECT_NEAR(last.y, end.y, 40);
  EXPECT_GT(maxScale, 1.1f) << "the coin swells on its way in";
  EXPECT_LE(maxScale, 1.2f + 1e-4f);
}

TEST(CountersConvertSystem, ViewsToMoneyTruncatesTowardZero) {
  engine::Engine e;
  CountersConvertSystem convert;
  EXPECT_EQ(convert.ConvertViewsToMoney(105), 0) << "no balancing data";
  // The services are created only after the first check, because that check needs a conversion
  // without balancing data.
  testsupport::ServiceRoot services;  // 20 views to one money
  // 105 / 20 = 5.25 gives 5, and -45 / 20 = -2.25 gives -2, where rounding down would give -3.
  for (auto [views, money] : std::vector<std::pair<int, int>>{{105, 5}, {19, 0}, {-45, -2}, {0, 0}})
    EXPECT_EQ(convert.ConvertViewsToMoney(views), money) << views;
}
