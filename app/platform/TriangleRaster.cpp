#include "platform/TriangleRaster.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace platform {

namespace {

using I64 = std::int64_t;

struct Point {
  I64 x, y;
};

// A vertex as SDL takes it: its coordinate cut towards zero to a whole pixel, in units of half
// pixels so that pixel centres are whole too. Out-of-range and NaN coordinates (which SDL does
// not survive) are held inside a range whose products below stay in 64 bits.
I64 CutTowardsZero(float v) {
  const double limit = 1 << 24;
  return static_cast<I64>(std::isnan(v) ? 0.0 : std::clamp(static_cast<double>(v), -limit, limit));
}

I64 Snap(float v) { return CutTowardsZero(v) * 2; }

// A texel coordinate as SDL takes it: the float product with the size, cut towards zero.
I64 Texel(float uv, int size) { return CutTowardsZero(uv * static_cast<float>(size)); }

I64 Cross(Point a, Point b, I64 cx, I64 cy) { return (b.x - a.x) * (cy - a.y) - (b.y - a.y) * (cx - a.x); }

// The fill rule: a pixel centre on an edge belongs to the triangle on one side of it only, so
// two triangles sharing an edge (the halves of a quad) never both draw its pixels.
bool TopLeft(Point a, Point b, bool clockwise) {
  if (clockwise) return (a.y == b.y && a.x < b.x) || b.y < a.y;
  return (a.y == b.y && b.x < a.x) || a.y < b.y;
}

I64 FloorDiv(I64 a, I64 b) {  // b > 0
  const I64 q = a / b;
  return (a % b != 0 && a < 0) ? q - 1 : q;
}

// n / d along a row where n grows by a fixed step per pixel and never goes below zero, without
// a division per pixel.
struct Quotient {
  I64 q = 0, r = 0, dq = 0, dr = 0, drLessD = 0;
  void Start(I64 n, I64 step, I64 d) {
    q = n / d, r = n % d;
    dq = FloorDiv(step, d), dr = step - dq * d, drLessD = dr - d;
  }
  void Next() {
    // Branch-free (the carry follows no pattern), and both sums at once to keep the chain from
    // one pixel to the next short.
    const I64 kept = r + dr, carried = r + drLessD;
    const bool carry = carried >= 0;
    r = carry ? carried : kept;
    q += dq + carry;
  }
};

struct Rgba {
  std::uint32_t r, g, b, a;
};

// Where a layout's channels sit: read from its Pixels32, or fixed for the common ARGB (and
// XRGB) layout, which lets the compiler shift by constants.
struct AnyLayout {
  int rShift, gShift, bShift, aShift;
  bool alpha;
  explicit AnyLayout(const Pixels32& f) : rShift(f.rShift), gShift(f.gShift), bShift(f.bShift), aShift(f.aShift), alpha(f.alpha) {}
};
template <bool Alpha>
struct ArgbLayout {
  static constexpr int rShift = 16, gShift = 8, bShift = 0, aShift = 24;
  static constexpr bool alpha = Alpha;
};
bool IsArgb(const Pixels32& f) { return f.rShift == 16 && f.gShift == 8 && f.bShift == 0 && (!f.alpha || f.aShift == 24); }

template <class Layout>
inline Rgba Decode(std::uint32_t p, const Layout& f) {
  return {(p >> f.rShift) & 0xFF, (p >> f.gShift) & 0xFF, (p >> f.bShift) & 0xFF, f.alpha ? (p >> f.aShift) & 0xFF : 0xFF};
}

template <class Layout>
inline std::uint32_t Encode(Rgba c, const Layout& f) {
  std::uint32_t p = (c.r << f.rShift) | (c.g << f.gShift) | (c.b << f.bShift);
  if (f.alpha) p |= c.a << f.aShift;
  return p;
}

// The edge functions of a triangle over the pixel rows of its clipped bounds.
struct Edges {
  RasterRect box;  // target pixels visited
  I64 area = 0;    // positive
  I64 row[3] = {}, stepX[3] = {}, stepY[3] = {}, bias[3] = {};

  // False when the triangle is flat or nothing of it is in `clip`.
  bool Set(const Point (&d)[3], const RasterRect& clip) {
    I64 signedArea = Cross(d[0], d[1], d[2].x, d[2].y);
    if (signedArea == 0) return false;
    const I64 minX = std::min({d[0].x, d[1].x, d[2].x}), maxX = std::max({d[0].x, d[1].x, d[2].x});
    const I64 minY = std::min({d[0].y, d[1].y, d[2].y}), maxY = std::max({d[0].y, d[1].y, d[2].y});
    // Whole pixels from the leftmost vertex's to the rightmost's (the coordinates are even).
    const I64 x0 = std::max<I64>(minX / 2, clip.x), y0 = std::max<I64>(minY / 2, clip.y);
    const I64 x1 = std::min<I64>(maxX / 2, I64{clip.x} + clip.w), y1 = std::min<I64>(maxY / 2, I64{clip.y} + clip.h);
    if (x1 <= x0 || y1 <= y0) return false;
    box = {static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1 - x0), static_cast<int>(y1 - y0)};
    const bool clockwise = signedArea > 0;
    area = clockwise ? signedArea : -signedArea;
    const Point& a = d[0];
    const Point& b = d[1];
    const Point& c = d[2];
    stepX[0] = (b.y - c.y) * 2, stepX[1] = (c.y - a.y) * 2, stepX[2] = (a.y - b.y) * 2;
    stepY[0] = (c.x - b.x) * 2, stepY[1] = (a.x - c.x) * 2, stepY[2] = (b.x - a.x) * 2;
    // The centre of the first pixel.
    const I64 px = x0 * 2 + 1, py = y0 * 2 + 1;
    row[0] = Cross(b, c, px, py), row[1] = Cross(c, a, px, py), row[2] = Cross(a, b, px, py);
    const int sign = clockwise ? 1 : -1;
    for (int i = 0; i < 3; ++i) row[i] *= sign, stepX[i] *= sign, stepY[i] *= sign;
    bias[0] = TopLeft(b, c, clockwise) ? 0 : -1;
    bias[1] = TopLeft(c, a, clockwise) ? 0 : -1;
    bias[2] = TopLeft(a, b, clockwise) ? 0 : -1;
    return true;
  }

  // The pixels [first, end) of the current row inside the triangle.
  bool Span(int& first, int& end) const {
    I64 lo = 0, hi = box.w;
    for (int i = 0; i < 3; ++i) {
      const I64 v = row[i] + bias[i], s = stepX[i];
      if (s == 0) {
        if (v < 0) return false;
      } else if (s > 0) {
        if (v < 0) lo = std::max(lo, (-v + s - 1) / s);
      } else {
        if (v < 0) return false;
        hi = std::min(hi, v / -s + 1);
      }
    }
    first = static_cast<int>(lo), end = static_cast<int>(hi);
    return lo < hi;
  }
  void NextRow() {
    for (int i = 0; i < 3; ++i) row[i] += stepY[i];
  }
};

// A value interpolated from the three vertices' by the edge functions, as w0 v0 + w1 v1 + w2 v2
// over the area, cut towards zero.
struct Interpolated {
  I64 v[3];
  void Start(const Edges& e, int x, Quotient& out) const {
    I64 n = 0, step = 0;
    for (int i = 0; i < 3; ++i) n += (e.row[i] + x * e.stepX[i]) * v[i], step += e.stepX[i] * v[i];
    out.Start(n, step, e.area);
  }
};

bool OneColour(const RasterVertex (&p)[3]) {
  auto same = [](const RasterVertex& a, const RasterVertex& b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; };
  return same(p[0], p[1]) && same(p[1], p[2]);
}

// The vertices' red, green, blue and alpha, each to be interpolated.
struct Channels {
  Interpolated c[4];
  explicit Channels(const RasterVertex (&p)[3])
      : c{{{p[0].r, p[1].r, p[2].r}}, {{p[0].g, p[1].g, p[2].g}}, {{p[0].b, p[1].b, p[2].b}}, {{p[0].a, p[1].a, p[2].a}}} {}
};

inline std::uint32_t Mul255(std::uint32_t a, std::uint32_t b) { return a * b / 255; }

// The source-over blend of SDL's per-pixel-alpha surface blit between four-byte pixels of one
// layout: opaque pixels replace, clear ones are skipped, the rest are mixed byte by byte with
// the alpha (and 255 for the alpha byte itself) shifted down by 8 bits.
inline std::uint32_t BlitBlend(std::uint32_t src, std::uint32_t dst, int aShift) {
  const std::uint32_t a = (src >> aShift) & 0xFF;
  if (a == 0) return dst;
  if (a == 0xFF) return src;
  std::uint32_t out = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    const std::uint32_t s = (src >> shift) & 0xFF, d = (dst >> shift) & 0xFF;
    const std::uint32_t m = shift == aShift ? 0xFF : a;
    out |= (((s * m) >> 8) + ((d * (0xFF - a)) >> 8)) << shift;
  }
  return out;
}

void FillTriangle(const Pixels32& target, Edges& e, bool blend, const RasterVertex (&p)[3]) {
  const bool uniform = OneColour(p);
  // A blended triangle is drawn into a clear ARGB surface (or one of the target's layout if it
  // has alpha) and that is blitted over the target.
  Pixels32 layer = target;
  if (blend && !target.alpha) layer.rShift = 16, layer.gShift = 8, layer.bShift = 0, layer.aShift = 24, layer.alpha = true;
  const Channels channel(p);
  const AnyLayout layout(layer);
  const std::uint32_t flat = Encode({p[0].r, p[0].g, p[0].b, p[0].a}, layout);
  for (int y = 0; y < e.box.h; ++y, e.NextRow()) {
    int first = 0, end = 0;
    if (!e.Span(first, end)) continue;
    std::uint32_t* out = target.pixels + static_cast<I64>(e.box.y + y) * target.pitch + e.box.x;
    Quotient q[4];
    if (!uniform)
      for (int c = 0; c < 4; ++c) channel.c[c].Start(e, first, q[c]);
    for (int x = first; x < end; ++x) {
      std::uint32_t colour = flat;
      if (!uniform) {
        colour = Encode({static_cast<std::uint32_t>(q[0].q), static_cast<std::uint32_t>(q[1].q),
                         static_cast<std::uint32_t>(q[2].q), static_cast<std::uint32_t>(q[3].q)},
                        layout);
        for (Quotient& k : q) k.Next();
      }
      out[x] = blend ? BlitBlend(colour, out[x], layer.aShift) : colour;
    }
  }
}

// One textured pixel as SDL's general blitter makes it: the texel tinted and faded by the
// vertex colour, then written, or (premultiplied) blended over the target's pixel.
template <bool Blend, bool Tint, bool Fade, class Src, class Dst>
inline std::uint32_t Shade(std::uint32_t texel, std::uint32_t under, const Src& from, const Dst& to, Rgba mod) {
  Rgba src = Decode(texel, from);
  if constexpr (Blend) {
    // A clear texel leaves the colour beneath (rewritten in the target's layout), tinted or not.
    if (src.a == 0) return Encode(Decode(under, to), to);
  }
  if constexpr (Tint) src.r = Mul255(src.r, mod.r), src.g = Mul255(src.g, mod.g), src.b = Mul255(src.b, mod.b);
  if constexpr (Fade) src.a = Mul255(src.a, mod.a);
  if constexpr (Blend) {
    // An opaque one covers it (most of a sprite's texels are clear or opaque).
    if (src.a == 255) return Encode(src, to);
    if (src.a < 255) src.r = Mul255(src.r, src.a), src.g = Mul255(src.g, src.a), src.b = Mul255(src.b, src.a);
    const Rgba dst = Decode(under, to);
    const std::uint32_t rest = 255 - src.a;
    src = {src.r + Mul255(rest, dst.r), src.g + Mul255(rest, dst.g), src.b + Mul255(rest, dst.b), src.a + Mul255(rest, dst.a)};
  }
  return Encode(src, to);
}

struct TextureSetup {
  bool inside = false;  // the vertices' texel coordinates all in the texture, and so every interpolated one
  Interpolated coord[2];
  Channels channel;
  Rgba flat;
};

// Rows of a textured triangle of one colour whose texel coordinates all lie in the texture:
// texels copied, or shaded; the one case a frame is mostly made of.
template <bool Copy, bool Blend, bool Tint, bool Fade, class Src, class Dst>
void FlatRows(const Pixels32& target, Edges& e, const Pixels32& texels, const TextureSetup& t, Src from, Dst to) {
  const std::uint32_t* const texture = texels.pixels;
  const I64 texPitch = texels.pitch;
  const Rgba mod = t.flat;
  for (int y = 0; y < e.box.h; ++y, e.NextRow()) {
    int first = 0, end = 0;
    if (!e.Span(first, end)) continue;
    std::uint32_t* out = target.pixels + static_cast<I64>(e.box.y + y) * target.pitch + e.box.x;
    Quotient u, v;
    t.coord[0].Start(e, first, u);
    t.coord[1].Start(e, first, v);
    for (int x = first; x < end; ++x) {
      const std::uint32_t texel = texture[v.q * texPitch + u.q];
      u.Next(), v.Next();
      if constexpr (Copy) out[x] = texel;
      else out[x] = Shade<Blend, Tint, Fade>(texel, out[x], from, to, mod);
    }
  }
}

template <bool Blend, class Src, class Dst>
void FlatRows(const Pixels32& target, Edges& e, const Pixels32& texels, const TextureSetup& t, bool tint, bool fade, Src from,
              Dst to) {
  if (tint && fade) FlatRows<false, Blend, true, true>(target, e, texels, t, from, to);
  else if (tint) FlatRows<false, Blend, true, false>(target, e, texels, t, from, to);
  else if (fade) FlatRows<false, Blend, false, true>(target, e, texels, t, from, to);
  else FlatRows<false, Blend, false, false>(target, e, texels, t, from, to);
}

template <class Src, class Dst>
void FlatRows(const Pixels32& target, Edges& e, const Pixels32& texels, const TextureSetup& t, bool blend, bool tint,
              bool fade, Src from, Dst to) {
  if (blend) FlatRows<true>(target, e, texels, t, tint, fade, from, to);
  else FlatRows<false>(target, e, texels, t, tint, fade, from, to);
}

// Any other textured triangle: colours that differ between the vertices, texel coordinates
// outside the texture, layouts other than ARGB. Each pixel divided afresh, with SDL's flags.
void AnyRows(const Pixels32& target, Edges& e, const Pixels32& texels, const TextureSetup& t, bool blend, bool tint,
             bool fade, bool smooth) {
  const AnyLayout from(texels), to(target);
  for (int y = 0; y < e.box.h; ++y, e.NextRow()) {
    int first = 0, end = 0;
    if (!e.Span(first, end)) continue;
    std::uint32_t* out = target.pixels + static_cast<I64>(e.box.y + y) * target.pitch + e.box.x;
    for (int x = first; x < end; ++x) {
      I64 w[3];
      for (int i = 0; i < 3; ++i) w[i] = e.row[i] + x * e.stepX[i];
      auto at = [&](const Interpolated& k) { return (w[0] * k.v[0] + w[1] * k.v[1] + w[2] * k.v[2]) / e.area; };
      // Texel coordinates are cut towards zero as SDL cuts them; past the texture's edge (from
      // coordinates outside 0 to 1) the edge texel is read where SDL would read outside it.
      const I64 tu = std::clamp<I64>(at(t.coord[0]), 0, texels.w - 1), tv = std::clamp<I64>(at(t.coord[1]), 0, texels.h - 1);
      const std::uint32_t texel = texels.pixels[tv * texels.pitch + tu];
      Rgba mod = t.flat;
      if (smooth)
        mod = {static_cast<std::uint32_t>(at(t.channel.c[0])), static_cast<std::uint32_t>(at(t.channel.c[1])),
               static_cast<std::uint32_t>(at(t.channel.c[2])), static_cast<std::uint32_t>(at(t.channel.c[3]))};
      std::uint32_t& px = out[x];
      if (!blend && !tint && !fade && texels.format == target.format) px = texel;
      else if (blend && tint && fade) px = Shade<true, true, true>(texel, px, from, to, mod);
      else if (blend && tint) px = Shade<true, true, false>(texel, px, from, to, mod);
      else if (blend && fade) px = Shade<true, false, true>(texel, px, from, to, mod);
      else if (blend) px = Shade<true, false, false>(texel, px, from, to, mod);
      else if (tint && fade) px = Shade<false, true, true>(texel, px, from, to, mod);
      else if (tint) px = Shade<false, true, false>(texel, px, from, to, mod);
      else if (fade) px = Shade<false, false, true>(texel, px, from, to, mod);
      else px = Shade<false, false, false>(texel, px, from, to, mod);
    }
  }
}

void BlitTriangle(const Pixels32& target, Edges& e, const Pixels32& texels, bool blend, const RasterVertex (&p)[3]) {
  // Texel coordinates as SDL takes them; the largest is drawn one texel in, so that the last
  // row and column of the triangle read the texture's last.
  I64 s[3][2];
  for (int i = 0; i < 3; ++i) s[i][0] = Texel(p[i].u, texels.w), s[i][1] = Texel(p[i].v, texels.h);
  for (int k = 0; k < 2; ++k) {
    const I64 lo = std::min({s[0][k], s[1][k], s[2][k]}), hi = std::max({s[0][k], s[1][k], s[2][k]});
    if (hi > lo)
      for (auto& c : s)
        if (c[k] == hi) --c[k];
  }
  bool inside = true;
  for (auto& c : s) inside = inside && c[0] >= 0 && c[0] < texels.w && c[1] >= 0 && c[1] < texels.h;
  const TextureSetup t{inside, {{{s[0][0], s[1][0], s[2][0]}}, {{s[0][1], s[1][1], s[2][1]}}}, Channels(p),
                       {p[0].r, p[0].g, p[0].b, p[0].a}};
  const bool uniform = OneColour(p);
  // SDL tints when any vertex is tinted, and fades when any is translucent.
  bool tint = false, fade = false;
  for (const RasterVertex& v : p) tint = tint || v.r != 255 || v.g != 255 || v.b != 255, fade = fade || v.a != 255;
  // A plain copy needs texels in the target's own layout.
  const bool copy = !blend && !tint && !fade && texels.format == target.format;
  if (!uniform || !t.inside || !IsArgb(texels) || !IsArgb(target)) {
    AnyRows(target, e, texels, t, blend, tint, fade, !uniform);
  } else if (copy) {
    FlatRows<true, false, false, false>(target, e, texels, t, ArgbLayout<true>{}, ArgbLayout<true>{});
  } else if (texels.alpha && target.alpha) {
    FlatRows(target, e, texels, t, blend, tint, fade, ArgbLayout<true>{}, ArgbLayout<true>{});
  } else if (texels.alpha) {
    FlatRows(target, e, texels, t, blend, tint, fade, ArgbLayout<true>{}, ArgbLayout<false>{});
  } else if (target.alpha) {
    FlatRows(target, e, texels, t, blend, tint, fade, ArgbLayout<false>{}, ArgbLayout<true>{});
  } else {
    FlatRows(target, e, texels, t, blend, tint, fade, ArgbLayout<false>{}, ArgbLayout<false>{});
  }
}

}  // namespace

bool ViewPixels(SDL_Surface* surface, Pixels32& out) {
  if (!surface || !surface->pixels || !surface->format) return false;
  const SDL_PixelFormat& f = *surface->format;
  if (f.BytesPerPixel != 4 || surface->pitch % 4 != 0) return false;
  auto whole = [](Uint32 mask, Uint8 shift, Uint8 loss) { return loss == 0 && shift % 8 == 0 && mask == (0xFFu << shift); };
  if (!whole(f.Rmask, f.Rshift, f.Rloss) || !whole(f.Gmask, f.Gshift, f.Gloss) || !whole(f.Bmask, f.Bshift, f.Bloss))
    return false;
  if (f.Amask != 0 && !whole(f.Amask, f.Ashift, f.Aloss)) return false;
  out.pixels = static_cast<std::uint32_t*>(surface->pixels);
  out.pitch = surface->pitch / 4;
  out.w = surface->w, out.h = surface->h;
  out.rShift = f.Rshift, out.gShift = f.Gshift, out.bShift = f.Bshift, out.aShift = f.Ashift;
  out.alpha = f.Amask != 0;
  out.format = f.format;
  return true;
}

bool CanBlendUntextured(const Pixels32& target) {
  return target.alpha || (target.rShift == 16 && target.gShift == 8 && target.bShift == 0);
}

void DrawTriangle(const Pixels32& target, const RasterRect& clip, const Pixels32* texels, bool blend,
                  const RasterVertex& p0, const RasterVertex& p1, const RasterVertex& p2) {
  const RasterVertex p[3] = {p0, p1, p2};
  const Point d[3] = {{Snap(p0.x), Snap(p0.y)}, {Snap(p1.x), Snap(p1.y)}, {Snap(p2.x), Snap(p2.y)}};
  // Only what lies in the target and in the clip.
  const int x0 = std::max(clip.x, 0), y0 = std::max(clip.y, 0);
  const int x1 = std::min(clip.x + clip.w, target.w), y1 = std::min(clip.y + clip.h, target.h);
  if (x1 <= x0 || y1 <= y0 || !target.pixels) return;
  Edges e;
  if (!e.Set(d, {x0, y0, x1 - x0, y1 - y0})) return;
  if (texels) {
    if (texels->w > 0 && texels->h > 0 && texels->pixels) BlitTriangle(target, e, *texels, blend, p);
  } else {
    FillTriangle(target, e, blend, p);
  }
}

}  // namespace platform
