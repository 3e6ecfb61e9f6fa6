// Sprite triangles like the idling character's (turned quads of a translucent sprite with clear,
// opaque and soft-edged texels, some tinted or faded, over an opaque room copied first), drawn
// by SDL's software renderer and straight into the same surface: pixels a second either way.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <cmath>
#include <vector>

#include "platform/TriangleRaster.h"

namespace {

// Builds one fixed picture and draws it by two routes. The constructor makes the target, a sprite
// and a room in memory, then lists textured quads in drawing order, the room first and the parts
// blended over it. Each benchmark makes its own scene, clips to the same area, splits every quad
// into the same two triangles and reports the same pixel count, so the two rates compare directly.
struct Scene {
  SDL_Surface* target = nullptr;
  SDL_Surface* sprite = nullptr;  // ARGB, a disc with a soft rim
  SDL_Surface* room = nullptr;    // opaque, in the target's layout
  struct Quad {
    SDL_Vertex v[4];
    bool opaque;
  };
  std::vector<Quad> quads;
  double pixels = 0;  // covered per frame
  const SDL_Rect area{223, 546, 94, 137};  // what a frame of the idling character draws again

  Scene() {
    target = SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_RGB888);
    sprite = SDL_CreateRGBSurfaceWithFormat(0, 124, 166, 32, SDL_PIXELFORMAT_ARGB8888);
    room = SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_RGB888);
    for (int y = 0; y < sprite->h; ++y)
      for (int x = 0; x < sprite->w; ++x) {
        const double dx = (x - 62) / 62.0, dy = (y - 83) / 83.0, d = std::sqrt(dx * dx + dy * dy);
        // Alpha is full inside 0.9 of the radius and falls linearly to zero at the edge: d = 0.95
        // gives 0.05 * 2550, cut to 127.
        const int a = d < 0.9 ? 255 : d < 1 ? static_cast<int>((1 - d) * 2550) : 0;
        // The pitch is in bytes, hence the division by 4 to step in pixels. No channel spills into
        // its neighbour: x * 2 reaches 246 and y 165.
        static_cast<Uint32*>(sprite->pixels)[y * (sprite->pitch / 4) + x] =
            (static_cast<Uint32>(a) << 24) | static_cast<Uint32>((x * 2) << 16 | (y << 8) | 90);
      }
    // x * y stays below 2^24 (at most 539 * 959 = 516901), so the XOR varies the colour and leaves
    // the top byte at zero.
    for (int y = 0; y < room->h; ++y)
      for (int x = 0; x < room->w; ++x) static_cast<Uint32*>(room->pixels)[y * (room->pitch / 4) + x] = 0x00F0E0C0u ^ (x * y);
    // Turns the corners about the centre by `turn` radians. They run bottom left, top left, top
    // right, bottom right, with y pointing down, and uv follows the same order, so the texture
    // stays upright.
    auto quad = [this](float cx, float cy, float w, float h, float turn, SDL_Color c, bool opaque) {
      Quad q{{}, opaque};
      const float cs = std::cos(turn), sn = std::sin(turn);
      const float corner[4][2] = {{-w / 2, h / 2}, {-w / 2, -h / 2}, {w / 2, -h / 2}, {w / 2, h / 2}};
      const float uv[4][2] = {{0, 1}, {0, 0}, {1, 0}, {1, 1}};
      for (int k = 0; k < 4; ++k)
        q.v[k] = {{cx + corner[k][0] * cs - corner[k][1] * sn, cy + corner[k][0] * sn + corner[k][1] * cs}, c, {uv[k][0], uv[k][1]}};
      quads.push_back(q);
      pixels += static_cast<double>(w * h);
    };
    // The room, drawn again only in the character's rectangle, then its parts.
    quad(270, 480, 540, 960, 0, {255, 255, 255, 255}, true);
    // Swaps the room's full 518400 pixels for the 12878 of the clip area. With the 16858 added by
    // the seven parts below, a frame counts 29736.
    pixels += 94 * 137 - 540 * 960;
    const SDL_Color white{255, 255, 255, 255};
    quad(258, 660, 24, 9, 0.02f, white, false);
    quad(282, 660, 24, 9, -0.02f, white, false);
    quad(236, 600, 30, 70, 0.08f, white, false);
    quad(304, 600, 30, 70, -0.08f, white, false);
    quad(270, 610, 62, 83, 0.01f, white, false);
    quad(270, 560, 60, 59, -0.03f, {255, 230, 210, 255}, false);
    quad(270, 555, 60, 59, -0.03f, {255, 255, 255, 200}, false);
  }
  ~Scene() {
    // The scene owns its surfaces, so it must not be copied: a second destructor would free them
    // again.
    for (SDL_Surface* s : {target, sprite, room}) SDL_FreeSurface(s);
  }
};

void BM_CharacterBySdl(benchmark::State& state) {
  Scene scene;
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(scene.target);
  SDL_Texture* sprite = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, scene.sprite->w, scene.sprite->h);
  SDL_UpdateTexture(sprite, nullptr, scene.sprite->pixels, scene.sprite->pitch);
  SDL_SetTextureBlendMode(sprite, SDL_BLENDMODE_BLEND);
  SDL_Texture* room = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STATIC, scene.room->w, scene.room->h);
  SDL_UpdateTexture(room, nullptr, scene.room->pixels, scene.room->pitch);
  SDL_SetTextureBlendMode(room, SDL_BLENDMODE_NONE);
  // Both triangles share the diagonal from corner 0 to corner 2.
  const int indices[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderSetClipRect(renderer, &scene.area);
  for (auto _ : state) {
    for (const Scene::Quad& q : scene.quads) SDL_RenderGeometry(renderer, q.opaque ? room : sprite, q.v, 4, indices, 6);
    // SDL may queue geometry, so the flush makes the drawing happen inside the timed loop.
    SDL_RenderFlush(renderer);
  }
  state.counters["pixels"] = benchmark::Counter(scene.pixels, benchmark::Counter::kIsIterationInvariantRate);
  // Also frees the two textures, and must run while the scene still holds the target surface.
  SDL_DestroyRenderer(renderer);
}

void BM_CharacterStraight(benchmark::State& state) {
  Scene scene;
  platform::Pixels32 target, sprite, room;
  platform::ViewPixels(scene.target, target);
  platform::ViewPixels(scene.sprite, sprite);
  platform::ViewPixels(scene.room, room);
  const platform::RasterRect clip{scene.area.x, scene.area.y, scene.area.w, scene.area.h};
  for (auto _ : state) {
    for (const Scene::Quad& q : scene.quads) {
      // Converting the vertices is part of the timed work here.
      platform::RasterVertex v[4];
      for (int k = 0; k < 4; ++k)
        v[k] = {q.v[k].position.x, q.v[k].position.y, q.v[k].color.r, q.v[k].color.g, q.v[k].color.b, q.v[k].color.a,
                q.v[k].tex_coord.x, q.v[k].tex_coord.y};
      const platform::Pixels32* texels = q.opaque ? &room : &sprite;
      // Blending is off for the room, matching the blend mode its texture has in the SDL version.
      platform::DrawTriangle(target, clip, texels, !q.opaque, v[0], v[1], v[2]);
      platform::DrawTriangle(target, clip, texels, !q.opaque, v[0], v[2], v[3]);
    }
    benchmark::DoNotOptimize(target.pixels[0]);
  }
  state.counters["pixels"] = benchmark::Counter(scene.pixels, benchmark::Counter::kIsIterationInvariantRate);
}

BENCHMARK(BM_CharacterBySdl)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CharacterStraight)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
