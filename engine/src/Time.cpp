/*
 * Advances real and game time once per frame and supplies the steady and wall clocks. Real time
 * takes the full delta, while game time takes a capped and scaled one, so the two drift apart
 * after long frames or under a time scale.
 */
#include "engine/Time.h"

#include <algorithm>
#include <chrono>
#include <ctime>

#include "engine/Log.h"

namespace engine {

double SteadyTimeSource::Now() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

Clock::Clock(std::shared_ptr<TimeSource> source, double nominalStep)
    : source_(std::move(source)), nominalStep_(nominalStep) {}

const FrameTime& Clock::BeginFrame(double forcedRealDelta) {
  double now = source_->Now();
  double real;
  // A negative delta means measure it from the source.
  if (forcedRealDelta >= 0) {
    real = forcedRealDelta;
  } else if (frame_.frame == 0) {
    real = nominalStep_;  // so the clock is already > 0 at the first input
  } else {
    // A source that steps backwards gives 0, so realNow does not decrease.
    real = std::max(0.0, now - lastSourceNow_);
  }
  // Stored on forced frames too, so the next measured delta leaves out the time they covered.
  lastSourceNow_ = now;
  frame_.frame++;
  frame_.realDelta = real;
  // With a maximum of 0.1 and a scale of 2, a 0.5 second frame adds 0.2 to game time.
  frame_.gameDelta = std::min(real, maximumDeltaTime_) * timeScale_;
  frame_.realNow += frame_.realDelta;
  frame_.gameNow += frame_.gameDelta;
  return frame_;
}

void Clock::SetTimeScale(double scale) {
  if (!(scale >= 0)) {  // NaN too: it would stay in gameNow for good
    Log::Warning("Time scale " + Log::ToText(scale) + " is below 0 or not a number; set to 0");
    scale = 0;
  }
  timeScale_ = scale;
}

namespace {
class SystemWallClock final : public WallClock {
 public:
  std::int64_t UtcNowSeconds() override {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
  }
  std::int32_t LocalOffsetSeconds(std::int64_t utc) override {
    std::time_t t = static_cast<std::time_t>(utc);
    std::tm local{};
    localtime_r(&t, &local);
    return static_cast<std::int32_t>(local.tm_gmtoff);
  }
};
}  // namespace

WallClock& WallClock::System() {
  static SystemWallClock clock;
  return clock;
}

}  // namespace engine
