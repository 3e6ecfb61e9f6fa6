#pragma once
// Triangles drawn straight into 32-bit pixels with the results SDL's software renderer gives
// SDL_RenderGeometry: the vertices cut to whole pixels, its fill rule at pixel centres, its
// choice of texel, its integer tint arithmetic and, for an untextured translucent triangle, the
// arithmetic of the surface blit it goes through. SDL takes every such pixel through a general
// blitter (and every untextured translucent triangle through a temporary surface); here a row
// is solved for the pixels inside it and they are drawn in one pass, with the same bytes.
#include <cstdint>

struct SDL_Surface;

namespace platform {

// Pixels of four bytes with a whole byte per channel, which the window's surface and the
// sprites' texels are.
struct Pixels32 {
  std::uint32_t* pixels = nullptr;
  int pitch = 0;  // pixels from one row to the next
  int w = 0, h = 0;
  int rShift = 16, gShift = 8, bShift = 0, aShift = 24;
  bool alpha = false;        // has an alpha channel (else the fourth byte is unused)
  std::uint32_t format = 0;  // SDL's name of the format, to tell texels in the target's own
};

// `surface` seen as Pixels32; false for other layouts (fewer bytes, channels not whole bytes).
bool ViewPixels(SDL_Surface* surface, Pixels32& out);

struct RasterVertex {
  float x = 0, y = 0;  // target pixels, y down
  std::uint8_t r = 255, g = 255, b = 255, a = 255;
  float u = 0, v = 0;  // texture coordinates, 0 to 1
};

struct RasterRect {
  int x = 0, y = 0, w = 0, h = 0;
};

// Whether an untextured translucent triangle can be drawn into `target` here: SDL blends it
// with an arithmetic that depends on the target's layout, which is reproduced for the layouts
// whose colour bytes sit where a four-byte ARGB pixel's do, or that have an alpha channel.
bool CanBlendUntextured(const Pixels32& target);

// Draws triangle (p0, p1, p2) into `target` inside `clip`: texels of `texels` tinted by the
// vertices' colours, or the colours alone when `texels` is null. `blend` is the blend mode in
// effect (the texture's, or the draw colour's for an untextured triangle): source over the
// target's pixels, else written over them.
void DrawTriangle(const Pixels32& target, const RasterRect& clip, const Pixels32* texels, bool blend,
                  const RasterVertex& p0, const RasterVertex& p1, const RasterVertex& p2);

}  // namespace platform
