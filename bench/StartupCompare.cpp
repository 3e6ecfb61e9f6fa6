// Side-by-side comparisons of whole processes: the bare SDL2 + SDL_ttf program against the game,
// run in turn (interleaved rounds) on SDL's dummy video and audio drivers with software
// rendering, reported as medians and ratios. A loaded machine slows both sides alike, so read
// the ratios, not the absolute times.
//   startup_compare [rounds]   (default 11)
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Subprocess.h"

namespace {

namespace fs = std::filesystem;

struct Sample {
  double firstFrame = -1;  // seconds from the start to "First frame presented"
  double wall = 0;         // seconds from the start to the exit
  double cpu = 0;          // user + system seconds
  double peakMiB = 0;
};

double Seconds(const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6; }

Sample RunOnce(const std::vector<std::string>& argv, const fs::path& cwd, std::vector<std::string> env = {}) {
  env.insert(env.end(), {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy", "SDL_RENDER_DRIVER=software"});
  Sample s;
  const auto start = std::chrono::steady_clock::now();
  testsupport::Subprocess p(argv, cwd.string(), env);
  if (p.ReadErrUntil("First frame presented"))
    s.firstFrame = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  const int code = p.Wait(300);
  s.wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  if (code != 0) {
    std::fprintf(stderr, "startup_compare: %s exited with %d:\n%s\n", argv[0].c_str(), code, p.Err().c_str());
    std::exit(1);
  }
  s.cpu = Seconds(p.Usage().ru_utime) + Seconds(p.Usage().ru_stime);
  s.peakMiB = static_cast<double>(p.Usage().ru_maxrss) / 1024.0;
  return s;
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  const std::size_t n = v.size();
  return n == 0 ? 0 : n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

class Runs {
 public:
  explicit Runs(fs::path dir) : dir_(std::move(dir)) {}

  // The game on a script of `commands`, from a fresh data folder.
  Sample Game(const std::string& commands, std::vector<std::string> extra = {}, std::vector<std::string> env = {}) {
    fs::remove_all(dir_ / "data");
    fs::create_directories(dir_ / "data");
    std::ofstream(dir_ / "run.txt") << commands;
    std::vector<std::string> argv{BLOGGER_BINARY, "--headless", "--seed", "1", "--locale", "en", "--log-level", "debug",
                                  "--data-dir", (dir_ / "data").string(), "--script", "run.txt"};
    argv.insert(argv.end(), extra.begin(), extra.end());
    return RunOnce(argv, dir_, std::move(env));
  }
  Sample Bare() { return RunOnce({BARE_SDL_TTF_BINARY}, dir_); }

 private:
  fs::path dir_;
};

}  // namespace

int main(int argc, char** argv) {
  const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 11;
  const int realTimeRounds = std::min(rounds, 3);
  const fs::path dir = fs::temp_directory_path() / ("blogger-compare-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  Runs runs(dir);

  std::map<std::string, std::vector<double>> m;
  for (int round = 0; round < rounds; ++round) {
    const Sample bare = runs.Bare();
    const Sample game = runs.Game("frames 2\n");
    m["bare wall"].push_back(bare.wall);
    m["game wall"].push_back(game.wall);
    m["bare first"].push_back(bare.firstFrame);
    m["game first"].push_back(game.firstFrame);
    m["bare peak"].push_back(bare.peakMiB);
    m["game peak"].push_back(game.peakMiB);
    // Sixty simulated seconds in the menu: the same start with and without them.
    const Sample shortRun = runs.Game("wait 2\n");
    const Sample menu = runs.Game("wait 62\n");
    m["menu 60 s"].push_back(menu.wall - shortRun.wall);
    // And sixty from pressing Play: the challenge in play, then its results.
    const Sample playShort = runs.Game("wait 1.5\nclick UI/Menu/Play\nwait 2\n");
    const Sample play = runs.Game("wait 1.5\nclick UI/Menu/Play\nwait 62\n");
    m["play 60 s"].push_back(play.wall - playShort.wall);
    // Drawing every frame of twelve seconds (720 frames) as a window does: the draw list, which
    // frames nobody looks at do not build, and the software renderer's pixels. From the start
    // (the loading screen fading into the menu, drawn whole, in its first second), and of the
    // menu once it is shown (from 2 s to 14 s).
    const std::vector<std::string> every{"BLOGGER_DRAW_EVERY_FRAME=1"};
    const Sample undrawn = runs.Game("wait 12\n");
    const Sample drawn = runs.Game("wait 12\n", {}, every);
    m["frame raster"].push_back((drawn.wall - undrawn.wall) / 720);
    const Sample undrawnLater = runs.Game("wait 14\n");
    const Sample drawnLater = runs.Game("wait 14\n", {}, every);
    const Sample drawnStart = runs.Game("wait 2\n", {}, every);
    const Sample undrawnStart = runs.Game("wait 2\n");
    m["menu frame"].push_back(((drawnLater.wall - drawnStart.wall) - (undrawnLater.wall - undrawnStart.wall)) / 720);
    if (round < realTimeRounds) {
      // Three real seconds in the menu, paced: the CPU they take beyond the start's.
      const Sample a = runs.Game("wait 1\n", {"--real-time"});
      const Sample b = runs.Game("wait 4\n", {"--real-time"});
      m["real-time core"].push_back((b.cpu - a.cpu) / (b.wall - a.wall));
    }
    std::fprintf(stderr, "round %d of %d\n", round + 1, rounds);
  }
  fs::remove_all(dir);

  auto med = [&](const char* key) { return Median(m[key]); };
  std::printf("medians of %d interleaved rounds (real-time: %d)\n\n", rounds, realTimeRounds);
  std::printf("| measure | bare SDL2 + SDL_ttf | game | game / bare |\n|---|---|---|---|\n");
  std::printf("| start, 2 frames, quit (wall) | %.1f ms | %.1f ms | %.2f |\n", med("bare wall") * 1e3,
              med("game wall") * 1e3, med("game wall") / med("bare wall"));
  std::printf("| first presented frame | %.1f ms | %.1f ms | %.2f |\n", med("bare first") * 1e3, med("game first") * 1e3,
              med("game first") / med("bare first"));
  std::printf("| peak memory | %.1f MiB | %.1f MiB | %.2f |\n", med("bare peak"), med("game peak"),
              med("game peak") / med("bare peak"));
  std::printf("\n| measure | game |\n|---|---|\n");
  std::printf("| headless, 60 s fixed-step in the menu beyond the start | %.1f ms (%.0f× real time) |\n",
              med("menu 60 s") * 1e3, 60.0 / std::max(med("menu 60 s"), 1e-6));
  std::printf("| headless, 60 s fixed-step from pressing Play (the challenge, then its results) | %.1f ms (%.0f× real time) |\n",
              med("play 60 s") * 1e3, 60.0 / std::max(med("play 60 s"), 1e-6));
  std::printf("| drawing one frame of the first 12 s (draw list, software rasteriser) | %.3f ms |\n", med("frame raster") * 1e3);
  std::printf("| drawing one frame of the menu once shown (2 s to 14 s) | %.3f ms |\n", med("menu frame") * 1e3);
  std::printf("| headless --real-time in the menu | %.1f %% of a core |\n", med("real-time core") * 100);
  return 0;
}
