// 10,000 tweens running at once for 600 frames, against the same number of bare float
// interpolations; the "frame" counter is the cost of one frame.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/Engine.h"
#include "engine/tween/Tweens.h"

namespace {

// Times 600 fixed steps of an engine carrying 10,000 endless tweens, then the same count of
// hand-written eased interpolations over a plain array. Both build their data with the clock
// paused and share one counter, so the gap between them is what the tween machinery costs.
constexpr int kTweens = 10000;
constexpr int kFrames = 600;
constexpr double kStep = 1.0 / 60.0;

// Inverting the rate gives seconds per frame: an iteration of 60 ms reads as 0.0001.
void FrameCounter(benchmark::State& state) {
  state.counters["frame"] = benchmark::Counter(kFrames, benchmark::Counter::kIsIterationInvariantRate |
                                                            benchmark::Counter::kInvert);
}

void BM_Tweens(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto e = std::make_unique<engine::Engine>();
    std::vector<float> values(kTweens, 0.0f);
    for (int i = 0; i < kTweens; ++i) {
      float* v = &values[i];
      // End values cycle from 1 to 7. Endless loops matter because 600 frames last 10 s and one
      // pass only 2 s.
      engine::Tweens::To<float>(nullptr, [v] { return *v; }, [v](float x) { *v = x; }, 1.0f + i % 7, 2.0f)
          .SetLoops(-1, engine::LoopType::Yoyo);
    }
    state.ResumeTiming();
    for (int f = 0; f < kFrames; ++f) e->Step(kStep);
    benchmark::DoNotOptimize(values.data());
    state.PauseTiming();
    // The tweens hold pointers into `values`, which would be destroyed before `e` at the end of
    // the scope, so the engine goes first, off the clock.
    e.reset();
    state.ResumeTiming();
  }
  FrameCounter(state);
}
BENCHMARK(BM_Tweens)->Unit(benchmark::kMillisecond);

void BM_BareInterpolation(benchmark::State& state) {
  struct Lerp {
    float from, to, duration;
    double elapsed;
  };
  for (auto _ : state) {
    state.PauseTiming();
    std::vector<float> values(kTweens, 0.0f);
    std::vector<Lerp> lerps(kTweens);
    for (int i = 0; i < kTweens; ++i) lerps[i] = {0.0f, 1.0f + i % 7, 2.0f, 0.0};
    state.ResumeTiming();
    for (int f = 0; f < kFrames; ++f) {
      for (int i = 0; i < kTweens; ++i) {
        Lerp& l = lerps[i];
        l.elapsed += kStep;
        float t = static_cast<float>(l.elapsed / l.duration);
        if (t > 1) t = 1;
        // Quadratic ease-out: t = 0.5 gives 0.75.
        float eased = 1 - (1 - t) * (1 - t);
        values[i] = l.from + (l.to - l.from) * eased;
      }
      // Forces each frame's writes to memory, so the compiler cannot merge frames.
      benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(values.data());
  }
  FrameCounter(state);
}
BENCHMARK(BM_BareInterpolation)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
