// Triangles drawn straight into pixels against the same triangles drawn by SDL's software
// renderer, byte for byte: textured (translucent, opaque in the target's layout, tinted, faded,
// shaded across the vertices) and untextured, blended and not, clipped, both windings, on
// targets of several layouts over a background of every colour.
#include "platform/TriangleRaster.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

using platform::Pixels32;
using platform::RasterRect;
using platform::RasterVertex;

// Fills a surface with random pixels; the caller frees it. For a format without an alpha mask the
// top byte stays random, even with `opaque`, since OR-ing a zero mask changes nothing.
SDL_Surface* Noise(int w, int h, Uint32 format, std::mt19937& rng, bool opaque = false) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      Uint32 v = rng();
      // Clear and opaque texels are common in sprites and take their own ways.
      if (!opaque && s->format->Amask) {
        const int kind = static_cast<int>(rng() % 4);
        if (kind == 0) v &= ~s->format->Amask;
        if (kind == 1) v |= s->format->Amask;
      }
      if (opaque) v |= s->format->Amask;
      static_cast<Uint32*>(s->pixels)[y * (s->pitch / 4) + x] = v;
    }
  return s;
}

// Copies the pixels into a texture of the surface's own format; the blend mode belongs to the
// texture, so one surface can serve both a copying and a blending one.
SDL_Texture* TextureOf(SDL_Renderer* r, SDL_Surface* s, SDL_BlendMode mode) {
  SDL_Texture* t = SDL_CreateTexture(r, s->format->format, SDL_TEXTUREACCESS_STATIC, s->w, s->h);
  SDL_UpdateTexture(t, nullptr, s->pixels, s->pitch);
  SDL_SetTextureBlendMode(t, mode);
  return t;
}

// Borrows the generator that Noise also draws from, so the fixed seed settles the whole sequence
// of surfaces and triangles.
struct Sampler {
  std::mt19937& rng;
  float Coord(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); }
  int Int(int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); }
  // A quarter of the draws give 255 and a quarter 0, the ends of the range, where plain random
  // bytes would seldom land.
  Uint8 Channel() {
    const int k = Int(4);
    return k == 0 ? 255 : k == 1 ? 0 : static_cast<Uint8>(rng());
  }
};

// For each layout, two targets start with the same bytes and take the same random triangles, up to
// 600, one through SDL and one through DrawTriangle. They are compared after each triangle and
// never reset, so blending works over what earlier triangles left, and the assertion stops at the
// first one that differs.
TEST(TriangleRaster, GivesTheBytesOfSdlsSoftwareRenderer) {
  std::mt19937 rng(20261227);
  Sampler pick{rng};
  const Uint32 layouts[] = {SDL_PIXELFORMAT_RGB888, SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_ABGR8888,
                            SDL_PIXELFORMAT_BGR888};
  for (Uint32 layout : layouts) {
    const std::string name = SDL_GetPixelFormatName(layout);
    SDL_Surface* bySdl = Noise(97, 61, layout, rng, true);
    SDL_Surface* byUs = SDL_CreateRGBSurfaceWithFormat(0, 97, 61, 32, layout);
    std::memcpy(byUs->pixels, bySdl->pixels, static_cast<std::size_t>(bySdl->pitch) * 61);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(bySdl);
    ASSERT_NE(renderer, nullptr) << SDL_GetError();
    SDL_Surface* translucent = Noise(23, 17, SDL_PIXELFORMAT_ARGB8888, rng);
    SDL_Surface* opaque = Noise(19, 29, layout, rng, true);
    SDL_Texture* translucentTex = TextureOf(renderer, translucent, SDL_BLENDMODE_BLEND);
    SDL_Texture* opaqueCopy = TextureOf(renderer, opaque, SDL_BLENDMODE_NONE);
    SDL_Texture* opaqueBlend = TextureOf(renderer, opaque, SDL_BLENDMODE_BLEND);
    Pixels32 target, translucentTexels, opaqueTexels;
    ASSERT_TRUE(platform::ViewPixels(byUs, target) && platform::ViewPixels(translucent, translucentTexels) &&
                platform::ViewPixels(opaque, opaqueTexels));

    for (int i = 0; i < 600; ++i) {
      const int kind = pick.Int(5);  // translucent, opaque copied, opaque blended, untextured blended, unblended
      // Skipped for both sides, so the targets stay equal.
      if (kind == 3 && !platform::CanBlendUntextured(target)) continue;
      RasterVertex v[3];
      SDL_Vertex s[3];
      const bool uniform = pick.Int(2) == 0;
      // One triangle in eight, on average, may reach some 60 pixels past the 97 by 61 target; the
      // rest stay within 8 of it.
      const bool big = pick.Int(8) == 0;
      for (int k = 0; k < 3; ++k) {
        v[k].x = big ? pick.Coord(-60, 160) : pick.Coord(-8, 105);
        v[k].y = big ? pick.Coord(-60, 120) : pick.Coord(-8, 69);
        // Corners at whole texels and at the texture's far edge, as sprites' quads have.
        v[k].u = pick.Int(3) == 0 ? static_cast<float>(pick.Int(2)) : pick.Coord(0, 1);
        v[k].v = pick.Int(3) == 0 ? static_cast<float>(pick.Int(2)) : pick.Coord(0, 1);
        if (k == 0 || !uniform) v[k].r = pick.Channel(), v[k].g = pick.Channel(), v[k].b = pick.Channel(), v[k].a = pick.Channel();
        else v[k].r = v[0].r, v[k].g = v[0].g, v[k].b = v[0].b, v[k].a = v[0].a;
        if (pick.Int(4) == 0 && uniform) v[k].r = v[k].g = v[k].b = v[k].a = 255;
        s[k] = {{v[k].x, v[k].y}, {v[k].r, v[k].g, v[k].b, v[k].a}, {v[k].u, v[k].v}};
      }
      // All at the far edge, SDL reads past the texture's last texel (this draws its last one).
      if (v[0].u == 1 && v[1].u == 1 && v[2].u == 1) v[2].u = s[2].tex_coord.x = 0.5f;
      // Moving one corner is enough: v of 1, 1, 1 becomes 1, 1, 0.5, set in both vertex arrays
      // alike.
      if (v[0].v == 1 && v[1].v == 1 && v[2].v == 1) v[2].v = s[2].tex_coord.y = 0.5f;
      // The SDL vertices were filled above, so the white must be written to them too or the two
      // sides would draw different colours.
      if (uniform && pick.Int(3) == 0)
        for (int k = 0; k < 3; ++k) v[k].r = v[k].g = v[k].b = v[k].a = 255, s[k].color = {255, 255, 255, 255};
      RasterRect clip{0, 0, 97, 61};
      // Width and height are at least 1, and the clip may run off the target: x 39 with width 60
      // ends at 99, past 97.
      if (pick.Int(2) == 0) clip = {pick.Int(40), pick.Int(30), 1 + pick.Int(60), 1 + pick.Int(40)};
      const SDL_Rect sdlClip{clip.x, clip.y, clip.w, clip.h};
      SDL_RenderSetClipRect(renderer, &sdlClip);
      SDL_Texture* tex = kind == 0 ? translucentTex : kind == 1 ? opaqueCopy : kind == 2 ? opaqueBlend : nullptr;
      const Pixels32* texels = kind == 0 ? &translucentTexels : kind <= 2 ? &opaqueTexels : nullptr;
      const bool blend = kind != 1 && kind != 4;
      // SDL takes this mode for geometry without a texture; textured kinds go by the mode set on
      // the texture.
      SDL_SetRenderDrawBlendMode(renderer, blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
      SDL_RenderGeometry(renderer, tex, s, 3, nullptr, 0);
      // SDL queues draw commands; without the flush the pixels compared below might not hold this
      // triangle yet.
      SDL_RenderFlush(renderer);
      platform::DrawTriangle(target, clip, texels, blend, v[0], v[1], v[2]);

      // Rows are compared one by one over 97 * 4 bytes, which leaves out any padding in the pitch.
      int differ = -1;
      for (int y = 0; y < 61 && differ < 0; ++y)
        if (std::memcmp(static_cast<Uint8*>(bySdl->pixels) + y * bySdl->pitch, static_cast<Uint8*>(byUs->pixels) + y * byUs->pitch,
                        97 * 4) != 0)
          differ = y;
      std::string first;  // the first pixel that differs
      for (int x = 0; differ >= 0 && x < 97 && first.empty(); ++x) {
        const Uint32 want = static_cast<Uint32*>(bySdl->pixels)[differ * (bySdl->pitch / 4) + x];
        const Uint32 got = static_cast<Uint32*>(byUs->pixels)[differ * (byUs->pitch / 4) + x];
        if (want != got) first = "at x " + std::to_string(x) + " " + std::to_string(got) + " for " + std::to_string(want);
      }
      ASSERT_EQ(differ, -1) << first << ", " << name << ", triangle " << i << " of kind " << kind << " differs in row " << differ << ": ("
                            << v[0].x << ", " << v[0].y << ") (" << v[1].x << ", " << v[1].y << ") (" << v[2].x << ", "
                            << v[2].y << ")";
    }
    // Goes before the surfaces, since it draws into bySdl; its textures are freed with it.
    SDL_DestroyRenderer(renderer);
    for (SDL_Surface* f : {bySdl, byUs, translucent, opaque}) SDL_FreeSurface(f);
  }
}

}  // namespace
