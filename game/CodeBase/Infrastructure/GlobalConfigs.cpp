#include "CodeBase/Infrastructure/GlobalConfigs.h"

#include <string>

#include "engine/Log.h"
#include "engine/assets/AssetReader.h"

namespace CodeBase {

namespace {

constexpr const char* kPriceTypeNames[] = {"Money", "Likes", "Views", "Subscribers", "Coin"};

// A conversion rate divides an amount, so 0 or less is an error; outside the editor range warns.
int ReadRate(engine::AssetReader& r, const char* field, int lo, int hi) {
  if (!r.Has(field)) {
    r.Error(field, "missing");
    return lo;
  }
  const int v = r.Int(field, lo);
  if (v <= 0) {
    r.Error(field, "must be above 0, found " + std::to_string(v));
    return lo;
  }
  if (v < lo || v > hi)
    r.Warning(field, "outside " + std::to_string(lo) + ".." + std::to_string(hi) + ": " + std::to_string(v));
  return v;
}

std::vector<int> ReadLadder(engine::AssetReader& r, const char* field) {
  std::vector<int> ladder = r.IntList(field);
  if (ladder.empty()) r.Error(field, "needs at least one price");
  // A negative end would pay the player for buying an item.
  for (std::size_t i = 0; i < ladder.size(); ++i)
    if (ladder[i] < 0)
      r.Error(std::string(field) + "[" + std::to_string(i) + "]", "must not be negative, found " + std::to_string(ladder[i]));
  return ladder;
}

engine::Prefab ReadTemplate(engine::AssetReader& r, const char* field) {
  // An empty name is no template either: every conversion instantiates it.
  if (r.String(field).empty()) {
    r.Error(field, "missing (the name of a prefab)");
    return {};
  }
  const engine::Prefab* prefab = r.PrefabRef(field);
  return prefab ? *prefab : engine::Prefab{};
}

}  // namespace

const GlobalConfigs::Level& GlobalConfigs::LevelAt(int level) const {
  static const Level kNone{};
  // Callers ask every frame and with stored levels, so each fault is reported once, per index.
  if (levels.empty()) {
    engine::Log::ErrorOnce("GlobalConfigs.noLevels:" + AssetName(), "GlobalConfigs: no levels");
    return kNone;
  }
  const int last = static_cast<int>(levels.size()) - 1;
  if (level < 0 || level > last) {
    const int clamped = level < 0 ? 0 : last;
    engine::Log::WarningOnce(engine::Log::Format("GlobalConfigs.level:{0}:{1}", AssetName(), level),
                             engine::Log::Format("GlobalConfigs: level {0} is outside the {1} levels; using level {2}",
                                                 level, levels.size(), clamped));
    return levels[static_cast<std::size_t>(clamped)];
  }
  return levels[static_cast<std::size_t>(level)];
}

const Price* GlobalConfigs::FindPrice(PriceType type) const {
  for (const Price& p : prices)
    if (p.priceType == type) return &p;
  return nullptr;
}

void GlobalConfigs::Read(engine::AssetReader& r) {
  if (!r.Has("chellengeTime")) r.Error("chellengeTime", "missing");
  chellengeTime = r.Int("chellengeTime", 30, 10, 90);
  // The challenge timer counts whole seconds down to its end: without one there is no challenge.
  if (r.Has("chellengeTime") && chellengeTime < 1)
    r.Error("chellengeTime", "must be at least 1 second, found " + std::to_string(chellengeTime));
  viewsToMoney = ReadRate(r, "viewsToMoney", 10, 1000);
  likesToCoin = ReadRate(r, "likesToCoin", 1, 100);
  viewsToSubscriber = ReadRate(r, "viewsToSubscriber", 1, 1000);
  likesToSubscriber = ReadRate(r, "likesToSubscriber", 1, 100);
  moneyToCoin = ReadRate(r, "moneyToCoin", 100, 1000);

  int previous = 0;
  levels = r.List<Level>("levels", [&](engine::AssetReader& item) {
    Level l;
    l.requiredSubscribers = item.Int("requiredSubscribers");
    l.scoreFactor = item.Float("scoreFactor", 1);
    // The level bar's size is the distance to the previous threshold: it must be able to fill.
    if (l.requiredSubscribers <= 0 || l.requiredSubscribers < previous)
      item.Warning("requiredSubscribers", "should be above 0 and not below the previous level's");
    previous = l.requiredSubscribers;
    return l;
  });
  if (levels.empty()) r.Error("levels", "needs at least one level");

  moneyPriceLadder = ReadLadder(r, "moneyPriceLadder");
  coinPriceLadder = ReadLadder(r, "coinPriceLadder");

  prices = r.List<Price>("prices", [](engine::AssetReader& item) {
    Price p;
    p.priceType = item.Enum<PriceType>("priceType", PriceType::Money,
                                       {"Money", "Likes", "Views", "Subscribers", "Coin"});
    p.priceIcon = item.Name("priceIcon", "sprite");
    if (p.priceIcon.empty()) item.Error("priceIcon", "missing (the name of a sprite)");
    return p;
  });
  // Counter views, boosters and rewarded items show every kind: each needs its icon.
  for (int t = 0; t < 5; ++t)
    if (!FindPrice(static_cast<PriceType>(t)))
      r.Error("prices", std::string("no entry for ") + kPriceTypeNames[t]);

  moneyEffect = ReadTemplate(r, "moneyEffect");
  coinsEffect = ReadTemplate(r, "coinsEffect");
}

}  // namespace CodeBase
