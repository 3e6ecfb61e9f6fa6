// Cold start to the first presented frame: the game against a bare SDL2 program that opens a
// window and presents one frame, both on SDL's dummy video driver with software rendering.
// Compare the two (the ratio), not the absolute times.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "Subprocess.h"

namespace {

namespace fs = std::filesystem;

double SecondsToFirstFrame(const std::vector<std::string>& argv, const std::string& cwd) {
  const auto start = std::chrono::steady_clock::now();
  testsupport::Subprocess p(argv, cwd, {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy", "SDL_RENDER_DRIVER=software"});
  const bool seen = p.ReadErrUntil("First frame presented");
  const auto end = std::chrono::steady_clock::now();
  p.Wait();
  return seen ? std::chrono::duration<double>(end - start).count() : -1;
}

void Measure(benchmark::State& state, const std::vector<std::string>& argv, const std::string& cwd) {
  for (auto _ : state) {
    double s = SecondsToFirstFrame(argv, cwd);
    if (s < 0) {
      state.SkipWithError("the program never presented a frame");
      return;
    }
    state.SetIterationTime(s);
  }
}

fs::path WorkDir() {
  fs::path dir = fs::temp_directory_path() / ("blogger-coldstart-" + std::to_string(::getpid()));
  fs::create_directories(dir / "data");
  std::ofstream(dir / "one.txt") << "frames 1\n";
  return dir;
}

void BM_ColdStartBareSdl(benchmark::State& state) { Measure(state, {BARE_SDL_BINARY}, WorkDir().string()); }

void BM_ColdStartBlogger(benchmark::State& state) {
  const fs::path dir = WorkDir();
  Measure(state,
          {BLOGGER_BINARY, "--headless", "--log-level", "debug", "--data-dir", (dir / "data").string(), "--script",
           (dir / "one.txt").string()},
          dir.string());
}

// The front end alone: the same desktop around the small widget gallery instead of the game.
void BM_ColdStartGallery(benchmark::State& state) {
  const fs::path dir = WorkDir();
  Measure(state,
          {GALLERY_BINARY, "--headless", "--log-level", "debug", "--data-dir", (dir / "data").string(), "--script",
           (dir / "one.txt").string()},
          dir.string());
}

BENCHMARK(BM_ColdStartBareSdl)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_ColdStartGallery)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_ColdStartBlogger)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

BENCHMARK_MAIN();
