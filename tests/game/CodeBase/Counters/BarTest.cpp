/*
 * Pins down how a bar turns additions into fills. For a positive amount, AddValue adds first, then
 * takes one maximum off and raises onFill for as long as the value reaches a positive maximum, and
 * ends with onBar. The setters raise onBar without wrapping. A fill handler may resize the bar or
 * even destroy it during the call, so the loop cannot rely on what it read before the event.
 */
#include "CodeBase/Counters/Bar.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

using namespace CodeBase;

namespace {
constexpr int kMax = std::numeric_limits<int>::max();
}

TEST(BarTest, AddValueWrapsOncePerFullBar) {
  struct Case {
    const char* name;
    int current, max, add;
    bool doubleMaxOnFill;  // the level-up handler gives the bar its next size
    std::vector<std::string> log;
  };
  // With a new maximum, 0 + 350 less 100 leaves 250; the handler then sets 200 and logs 250/200,
  // so the next fill takes 200 and leaves 50. The 50/400 comes twice, from SetMaxValue and from
  // AddValue's own end.
  const std::vector<Case> cases = {
      {"several wraps", 0, 100, 250, false, {"fill", "fill", "bar 50/100"}},
      {"max 0 never wraps", 0, 0, 10, false, {"bar 10/0"}},
      {"negative max never wraps", 5, -3, 10, false, {"bar 15/-3"}},
      {"zero only redraws", 120, 100, 0, false, {"bar 120/100"}},
      {"built above max wraps on the next addition", 120, 100, 1, false, {"fill", "bar 21/100"}},
      {"exactly full wraps to 0", 40, 100, 60, false, {"fill", "bar 0/100"}},
      {"negative never wraps backwards", 10, 100, -30, false, {"bar -20/100"}},
      {"handler sets a new max", 0, 100, 350, true,
       {"fill", "bar 250/200", "fill", "bar 50/400", "bar 50/400"}},
      {"saturates before wrapping", kMax - 5, 1000000000, 100, false, {"fill", "fill", "bar 147483647/1000000000"}},
  };
  for (const Case& c : cases) {
    Bar bar(c.current, c.max);
    std::vector<std::string> log;
    auto s1 = bar.onBar.Subscribe([&](int cur, int max) {
      log.push_back("bar " + std::to_string(cur) + "/" + std::to_string(max));
    });
    auto s2 = bar.onFill.Subscribe([&] {
      log.push_back("fill");
      if (c.doubleMaxOnFill) bar.SetMaxValue(bar.Max() * 2);
    });
    bar.AddValue(c.add);
    EXPECT_EQ(log, c.log) << c.name;
  }
}

TEST(BarTest, SettersRaiseOnBarWithoutWrapping) {
  Bar bar(120, 100);
  EXPECT_EQ(bar.Current(), 120) << "construction neither wraps nor raises";
  std::vector<std::string> log;
  auto s1 = bar.onBar.Subscribe([&](int cur, int max) {
    log.push_back(std::to_string(cur) + "/" + std::to_string(max));
  });
  auto s2 = bar.onFill.Subscribe([&] { log.push_back("fill"); });
  bar.SetMaxValue(50);
  bar.SetValue(300);
  bar.ResetValue();
  EXPECT_EQ(log, (std::vector<std::string>{"120/50", "300/50", "0/50"}));
}

TEST(BarTest, BarDestroyedByItsFillHandlerStopsWrapping) {
  auto bar = std::make_unique<Bar>(0, 100);
  int fills = 0;
  auto s = bar->onFill.Subscribe([&] {
    ++fills;
    bar.reset();
  });
  // 250 would fill the bar twice; a count of 1 shows that wrapping ends with the bar.
  bar->AddValue(250);
  EXPECT_EQ(fills, 1);
  EXPECT_EQ(bar, nullptr);
}
