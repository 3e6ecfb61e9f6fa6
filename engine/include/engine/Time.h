#pragma once
// Time: one snapshot per frame. Nothing but Clock::BeginFrame reads a time source.
#include <cstdint>
#include <memory>

namespace engine {

// Sums of frame deltas may fall a hair short of a due time or an end; comparisons allow this much.
inline constexpr double kTimeEpsilon = 1e-9;

enum class TimeDomain { Game, Real };

struct FrameTime {
  std::uint64_t frame = 0;
  double realDelta = 0, gameDelta = 0;  // gameDelta = min(realDelta, maximumDeltaTime) * timeScale
  double realNow = 0, gameNow = 0;      // sums of the deltas
  double Delta(TimeDomain d) const { return d == TimeDomain::Game ? gameDelta : realDelta; }
  double Now(TimeDomain d) const { return d == TimeDomain::Game ? gameNow : realNow; }
};

class TimeSource {
 public:
  virtual ~TimeSource() = default;
  virtual double Now() = 0;  // seconds, monotonic
};

class SteadyTimeSource final : public TimeSource {
 public:
  double Now() override;
};

class ManualTimeSource final : public TimeSource {
 public:
  double Now() override { return now_; }
  void Advance(double seconds) { now_ += seconds; }

 private:
  double now_ = 0;
};

class Clock {
 public:
  explicit Clock(std::shared_ptr<TimeSource> source, double nominalStep = 1.0 / 60.0);

  // Takes the frame's snapshot. `forcedRealDelta` >= 0 overrides the source (manual stepping).
  const FrameTime& BeginFrame(double forcedRealDelta = -1);
  const FrameTime& Frame() const { return frame_; }

  void SetTimeScale(double scale);  // negative → 0 with a warning; takes effect next frame
  double TimeScale() const { return timeScale_; }
  void SetMaximumDeltaTime(double seconds) { maximumDeltaTime_ = seconds; }
  double MaximumDeltaTime() const { return maximumDeltaTime_; }
  // The source the frames read (a paused application runs no frames, so the first one after a
  // restore sees the whole gap as its real delta).
  TimeSource& Source() { return *source_; }

 private:
  std::shared_ptr<TimeSource> source_;
  double nominalStep_;
  double maximumDeltaTime_ = 1.0 / 3.0;
  double timeScale_ = 1.0;
  double lastSourceNow_ = 0;
  FrameTime frame_;
};

// UTC wall clock for the few things that need a calendar: purchase cooldowns and the reminder.
class WallClock {
 public:
  virtual ~WallClock() = default;
  virtual std::int64_t UtcNowSeconds() = 0;
  virtual std::int32_t LocalOffsetSeconds(std::int64_t utcSeconds) = 0;  // local = utc + offset
  static WallClock& System();
};

class ManualWallClock final : public WallClock {
 public:
  std::int64_t UtcNowSeconds() override { return now_; }
  std::int32_t LocalOffsetSeconds(std::int64_t) override { return offset_; }
  void Set(std::int64_t now, std::int32_t offset = 0) { now_ = now; offset_ = offset; }
  void Advance(std::int64_t s) { now_ += s; }

 private:
  std::int64_t now_ = 1'800'000'000;
  std::int32_t offset_ = 0;
};

}  // namespace engine
