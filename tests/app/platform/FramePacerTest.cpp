#include "platform/FramePacer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace {

constexpr double kPeriod = 1.0 / 60;

// The most frames that start within any one second.
int MostInOneSecond(const std::vector<double>& starts) {
  int most = 0;
  for (std::size_t i = 0; i < starts.size(); ++i) {
    const auto end = std::lower_bound(starts.begin(), starts.end(), starts[i] + 1.0);
    most = std::max(most, static_cast<int>(end - (starts.begin() + static_cast<long>(i))));
  }
  return most;
}

}  // namespace

// Three seconds of a loop on a manual clock: each frame's work, how the sleep misses its mark,
// and whether the present waits for a 60 Hz display.
TEST(FramePacerTest, HoldsSixtyFramesASecondWhateverTheSleepAndTheWork) {
  struct Case {
    const char* what;
    std::function<double(int)> work;  // seconds frame n takes
    double sleepError;                // seconds every sleep wakes late (negative: early)
    bool vsync;
    int fewest;                       // frames the three seconds must at least hold
  } cases[] = {
      {"idle frames, exact sleep", [](int) { return 0.0002; }, 0, false, 178},
      {"a sleep that wakes late", [](int) { return 0.001; }, 0.0015, false, 170},
      {"a sleep that wakes early", [](int) { return 0.001; }, -0.0009, false, 178},
      {"a slow frame now and then", [](int n) { return n % 20 == 0 ? 0.05 : 0.002; }, 0.0001, false, 160},
      {"every frame slower than the rate", [](int) { return 0.025; }, 0, false, 110},
      {"a present that waits for the display", [](int) { return 0.004; }, 0.0001, true, 178},
  };
  for (const Case& c : cases) {
    platform::FramePacer pacer(kPeriod);
    std::vector<double> starts;
    double now = 10.0, slept = 0;
    for (int n = 0; now < 13.0; ++n) {
      const double delay = pacer.Delay(now);
      EXPECT_GE(delay, 0) << c.what;
      if (delay > 0) {
        now += std::max(0.0, delay + c.sleepError);
        slept += delay;
      }
      starts.push_back(now);
      now += c.work(n);
      if (c.vsync) now = std::ceil(now / kPeriod) * kPeriod;  // the present returns at the next refresh
    }
    EXPECT_LE(MostInOneSecond(starts), 61) << c.what;
    EXPECT_GE(static_cast<int>(starts.size()), c.fewest) << c.what;
    if (c.vsync) {
      EXPECT_LT(slept / static_cast<double>(starts.size()), 0.001) << c.what << ": sleeps on top of the display's wait";
    }
  }
}
