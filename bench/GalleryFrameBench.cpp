// One frame of the widget gallery drawn by SDL's software renderer into an off-screen surface
// of the default window size: the engine frame, the draw list and its rendering; also with the
// last frame kept, only what changed drawn again and the triangles drawn straight into the
// surface (as the game's window does), with the triangles drawn straight but every frame from
// scratch, and the engine frame with its draw list alone.
#include <benchmark/benchmark.h>

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include "engine/Engine.h"
#include "engine/localisation/Localization.h"
#include "engine/ui/DrawBuilder.h"
#include "engine/ui/SpriteRegistry.h"
#include "gallery/Gallery.h"
#include "platform/DrawListRenderer.h"
#include "platform/SpriteCache.h"
#include "platform/TextCache.h"

namespace {

// state.range(0): 0 draws every frame from scratch with SDL alone, 1 as the window does, 2 builds
// the draw list without rasterising it, 3 draws every frame from scratch with the triangles
// drawn straight.
void BM_GalleryFrameSoftware(benchmark::State& state) {
  const auto mode = state.range(0);
  SDL_Init(0);
  TTF_Init();
  IMG_Init(IMG_INIT_PNG);
  {
    engine::Engine eng;
    const std::string assets = BLOGGER_ASSETS_DIR;
    engine::Localization::Shared().LoadDirectory(assets + "/locales", nullptr);
    engine::Localization::Shared().SetSelectedLocale("en");
    engine::ui::SpriteRegistry::Shared().LoadDirectory(assets + "/sprites");
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    const bool straight = mode == 1 || mode == 3;
    platform::SpriteCache sprites(renderer, target->format->format, straight);
    platform::TextCache text(renderer, platform::TextCache::DefaultFontDir());
    platform::DrawListRenderer drawer(renderer, sprites, text, mode == 1, straight ? target : nullptr);
    engine::DrawList list;
    eng.SetRenderer([&] {
      engine::ui::BuildDrawList(eng, {540, 960}, list);
      if (mode == 2) return;
      drawer.Render(list);
      SDL_RenderPresent(renderer);
    });
    gallery::Build();
    eng.Step(1.0 / 60);  // the first frame fills the caches
    for (auto _ : state) eng.Step(1.0 / 60);
    state.counters["commands"] = static_cast<double>(list.commands.size());
    eng.SetRenderer({});
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
  }
  IMG_Quit();
  TTF_Quit();
  SDL_Quit();
}

BENCHMARK(BM_GalleryFrameSoftware)->Arg(0)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
