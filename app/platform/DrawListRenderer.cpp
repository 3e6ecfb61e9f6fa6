#include "platform/DrawListRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

#include "engine/Math.h"

namespace platform {

namespace {

Uint8 Channel(float v) {
  if (!(v > 0)) return 0;  // NaN too
  if (v >= 1) return 255;
  return static_cast<Uint8>(engine::RoundHalfEvenToInt32(static_cast<double>(v) * 255.0));
}

SDL_Color ToSdl(engine::Color c) { return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)}; }

int Px(double v) { return engine::FloorToInt32(v); }

// The pixel span a rectangle edge pair covers: pixels whose centres lie in [lo, hi).
std::pair<int, int> Span(float lo, float hi, int limit) {
  auto edge = [limit](float v) {
    const double e = std::ceil(static_cast<double>(v) - 0.5);
    if (!(e > 0)) return 0;  // NaN too
    return e >= limit ? limit : static_cast<int>(e);
  };
  return {edge(lo), edge(hi)};
}

bool SameVertex(const engine::DrawVertex& a, const engine::DrawVertex& b) {
  return a.position == b.position && a.color == b.color && a.uv == b.uv;
}

bool SameCommand(const engine::DrawCommand& a, const engine::DrawCommand& b) {
  return a.kind == b.kind && a.sprite == b.sprite && a.indices == b.indices && a.text == b.text &&
         a.fontSize == b.fontSize && a.bold == b.bold && a.wrap == b.wrap && a.align == b.align && a.color == b.color &&
         a.boxMin == b.boxMin && a.boxMax == b.boxMax && a.rotation == b.rotation &&
         std::equal(a.vertices.begin(), a.vertices.end(), b.vertices.begin(), b.vertices.end(), SameVertex);
}

bool SameBackground(const engine::DrawList& a, const engine::DrawList& b) {
  return a.windowSize == b.windowSize && a.canvasMin == b.canvasMin && a.canvasMax == b.canvasMax &&
         a.clearColor == b.clearColor && a.letterboxColor == b.letterboxColor;
}

// An opaque, untextured, axis-aligned rectangle, which FillOpaqueRect fills.
bool IsOpaqueRect(const engine::DrawCommand& cmd) {
  static constexpr int kQuad[6] = {0, 1, 2, 0, 2, 3};
  if (!cmd.sprite.empty() || cmd.vertices.size() != 4 || cmd.indices.size() != 6) return false;
  for (int i = 0; i < 6; ++i)
    if (cmd.indices[static_cast<std::size_t>(i)] != kQuad[i]) return false;
  const SDL_Color c = ToSdl(cmd.vertices[0].color);
  if (c.a != 255) return false;
  for (const engine::DrawVertex& v : cmd.vertices) {
    const SDL_Color o = ToSdl(v.color);
    if (o.r != c.r || o.g != c.g || o.b != c.b || o.a != c.a) return false;
  }
  // Axis-aligned: each vertex shares one coordinate with the next and none with the opposite one.
  for (std::size_t i = 0; i < 4; ++i) {
    const engine::Vec2 a = cmd.vertices[i].position, b = cmd.vertices[(i + 1) % 4].position;
    const engine::Vec2 opposite = cmd.vertices[(i + 2) % 4].position;
    if ((a.x == b.x) == (a.y == b.y)) return false;
    if (a.x == opposite.x || a.y == opposite.y) return false;
  }
  return true;
}

}  // namespace

DrawListRenderer::DrawListRenderer(SDL_Renderer* renderer, SpriteCache& sprites, TextCache& text, bool keepFrame,
                                   SDL_Surface* target)
    : renderer_(renderer), target_(target), sprites_(sprites), text_(text), keepFrame_(keepFrame) {
  SDL_RendererInfo info;
  software_ = renderer_ && SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

DrawListRenderer::~DrawListRenderer() = default;

void DrawListRenderer::Render(const engine::DrawList& list) {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  direct_ = FindDirectTarget();
  if (keepFrame_ && SDL_GetRenderTarget(renderer_) == nullptr) {
    DrawChanges(list, w, h);
  } else {
    haveLast_ = false;
    redrawn_ = {0, 0, w, h};
    SDL_RenderSetClipRect(renderer_, nullptr);
    clips_.clear();
    clipFloor_ = 0;
    DrawBackground(list);
    DrawCommands(list, nullptr, nullptr);
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
  text_.EndFrame();
  direct_ = false;
}

bool DrawListRenderer::FindDirectTarget() {
  if (!software_ || SDL_GetRenderTarget(renderer_) != nullptr) return false;
  SDL_Surface* surface = target_;
  if (!surface)
    if (SDL_Window* window = SDL_RenderGetWindow(renderer_)) surface = SDL_GetWindowSurface(window);
  if (!surface || SDL_MUSTLOCK(surface) || !ViewPixels(surface, directPixels_)) return false;
  // Only where SDL's software renderer draws: the whole surface, no viewport or scale of its own.
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return w == directPixels_.w && h == directPixels_.h;
}

namespace {
using Area = DrawListRenderer::Area;
bool Empty(const Area& a) { return a.w <= 0 || a.h <= 0; }
Area Union(const Area& a, const Area& b) {
  if (Empty(a)) return b;
  if (Empty(b)) return a;
  const int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
  return {x0, y0, std::max(a.x + a.w, b.x + b.w) - x0, std::max(a.y + a.h, b.y + b.h) - y0};
}
Area Intersection(const Area& a, const Area& b) {
  const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
  if (x1 <= x0 || y1 <= y0) return {};
  return {x0, y0, x1 - x0, y1 - y0};
}
bool Contains(const Area& outer, const Area& inner) { return Empty(inner) || Intersection(outer, inner) == inner; }
// Whole pixels around a span of window coordinates, a pixel wider on each side.
Area Around(double x0, double y0, double x1, double y1) {
  if (!(x0 <= x1) || !(y0 <= y1)) return {};  // NaN too
  const double limit = 1 << 24;
  auto px = [limit](double v) { return static_cast<int>(std::clamp(v, -limit, limit)); };
  const int left = px(std::floor(x0)) - 1, top = px(std::floor(y0)) - 1;
  return {left, top, px(std::ceil(x1)) + 1 - left, px(std::ceil(y1)) + 1 - top};
}
}  // namespace

void DrawListRenderer::DrawChanges(const engine::DrawList& list, int w, int h) {
  // A window makes a new surface when it changes size or mode; its pixels start blank.
  SDL_Window* owner = SDL_RenderGetWindow(renderer_);
  const void* surface = owner ? SDL_GetWindowSurface(owner) : nullptr;
  if (surface != keptSurface_ || keptW_ != w || keptH_ != h) {
    haveLast_ = false;
    keptSurface_ = surface;
    keptW_ = w, keptH_ = h;
  }
  Bounds(list, w, h, bounds_);
  const Area window{0, 0, w, h};
  Area area = window;
  if (haveLast_ && SameBackground(list, last_)) {
    // Where this frame's commands differ from the last frame's, in either's pixels.
    area = {};
    const std::size_t n = std::max(list.commands.size(), last_.commands.size());
    for (std::size_t i = 0; i < n; ++i) {
      const bool now = i < list.commands.size(), before = i < last_.commands.size();
      if (now && before && bounds_[i] == lastBounds_[i] && SameCommand(list.commands[i], last_.commands[i])) continue;
      if (now) area = Union(area, bounds_[i]);
      if (before) area = Union(area, lastBounds_[i]);
    }
    area = Intersection(area, window);
    // Cutting must not change what is drawn inside: take in whole every command that a cut
    // would draw otherwise, until none reaches out of the area.
    for (bool grown = !Empty(area); grown;) {
      grown = false;
      for (std::size_t i = 0; i < list.commands.size(); ++i) {
        const Area& b = bounds_[i];
        if (Empty(Intersection(b, area)) || Contains(area, b)) continue;
        const engine::DrawCommand& cmd = list.commands[i];
        const bool turnedText = cmd.kind == engine::DrawCommand::Kind::Text && cmd.rotation != 0;
        if (turnedText || (cmd.kind == engine::DrawCommand::Kind::Geometry && CutChangesIt(cmd, list.windowSize.y))) {
          area = Intersection(Union(area, b), window);
          grown = true;
        }
      }
    }
  }
  if (!Empty(area)) {
    clips_.assign(1, ClipRect{area.x, area.y, area.w, area.h});
    clipFloor_ = 1;
    ApplyClip();
    DrawBackground(list);
    DrawCommands(list, &bounds_, &area);
    clipFloor_ = 0;
    SDL_RenderSetClipRect(renderer_, nullptr);
  }
  redrawn_ = area;
  last_ = list;
  std::swap(lastBounds_, bounds_);
  haveLast_ = true;
}

void DrawListRenderer::Bounds(const engine::DrawList& list, int w, int h, std::vector<Area>& out) {
  const float height = list.windowSize.y;
  out.assign(list.commands.size(), Area{});
  std::vector<Area> stack{{0, 0, w, h}};
  for (std::size_t i = 0; i < list.commands.size(); ++i) {
    const engine::DrawCommand& cmd = list.commands[i];
    switch (cmd.kind) {
      case engine::DrawCommand::Kind::ClipPush: {
        // As PushClip takes it: whole pixels of the box, inside the clip around it.
        const int x = Px(cmd.boxMin.x), y = Px(height - cmd.boxMax.y);
        const Area box{x, y, Px(cmd.boxMax.x) - x, Px(height - cmd.boxMin.y) - y};
        stack.push_back(Intersection(box, stack.back()));
        break;
      }
      case engine::DrawCommand::Kind::ClipPop:
        if (stack.size() > 1) stack.pop_back();
        break;
      case engine::DrawCommand::Kind::Geometry: {
        if (cmd.vertices.empty()) break;
        double x0 = cmd.vertices[0].position.x, x1 = x0;
        double y0 = height - cmd.vertices[0].position.y, y1 = y0;
        for (const engine::DrawVertex& v : cmd.vertices) {
          const double x = v.position.x, y = static_cast<double>(height - v.position.y);
          x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
        }
        out[i] = Intersection(Around(x0, y0, x1, y1), stack.back());
        break;
      }
      case engine::DrawCommand::Kind::Text: {
        SDL_FRect dst;
        SDL_FPoint centre;
        if (!PlaceText(cmd, height, dst, centre).texture) break;
        if (cmd.rotation == 0) {
          out[i] = Intersection(Around(dst.x, dst.y, dst.x + dst.w, dst.y + dst.h), stack.back());
        } else {
          // Turned about the box centre: within the circle through the farthest corner.
          const double cx = dst.x + centre.x, cy = dst.y + centre.y;
          const double dx = std::max(std::abs(dst.x - cx), std::abs(dst.x + dst.w - cx));
          const double dy = std::max(std::abs(dst.y - cy), std::abs(dst.y + dst.h - cy));
          const double r = std::sqrt(dx * dx + dy * dy);
          out[i] = Intersection(Around(cx - r, cy - r, cx + r, cy + r), stack.back());
        }
        break;
      }
    }
  }
}

// SDL's software renderer pairs the triangles in order; a pair with two shared corners that
// forms an axis-aligned, evenly coloured rectangle with its diagonal from the top-left corner
// (as SDL finds them) is drawn as one copy or fill instead of two triangles.
bool DrawListRenderer::CutChangesIt(const engine::DrawCommand& cmd, float height) const {
  if (cmd.indices.empty() || cmd.indices.size() % 3 != 0) return true;
  if (cmd.vertices.empty() || IsOpaqueRect(cmd)) return false;
  for (int k : cmd.indices)
    if (k < 0 || static_cast<std::size_t>(k) >= cmd.vertices.size()) return true;
  auto xy = [&](int k) {
    const engine::Vec2 p = cmd.vertices[static_cast<std::size_t>(k)].position;
    return SDL_FPoint{p.x, height - p.y};
  };
  auto colour = [&](int k) { return ToSdl(cmd.vertices[static_cast<std::size_t>(k)].color); };
  int prev[3] = {-1, -1, -1};
  for (std::size_t t = 0; t < cmd.indices.size(); t += 3) {
    const int k0 = cmd.indices[t], k1 = cmd.indices[t + 1], k2 = cmd.indices[t + 2];
    if (prev[0] == -1) {
      prev[0] = k0, prev[1] = k1, prev[2] = k2;
      continue;
    }
    int shared = 0;
    for (int j = 0; j < 3; ++j) shared += prev[j] == k0 || prev[j] == k1 || prev[j] == k2;
    bool quad = shared == 2;
    if (quad) {
      const SDL_FPoint p0 = xy(k0), p1 = xy(k1), p2 = xy(k2);
      int a, b;
      if (p0.x <= p1.x && p0.y <= p1.y) a = (p0.x <= p2.x && p0.y <= p2.y) ? k0 : k2;
      else a = (p1.x <= p2.x && p1.y <= p2.y) ? k1 : k2;
      if (p0.x >= p1.x && p0.y >= p1.y) b = (p0.x >= p2.x && p0.y >= p2.y) ? k0 : k2;
      else b = (p1.x >= p2.x && p1.y >= p2.y) ? k1 : k2;
      const int c = (k0 != a && k0 != b) ? k0 : (k1 != a && k1 != b) ? k1 : k2;
      const int c2 = (prev[0] != a && prev[0] != b) ? prev[0] : (prev[1] != a && prev[1] != b) ? prev[1] : prev[2];
      const SDL_FPoint pa = xy(a), pb = xy(b);
      for (int corner : {c, c2}) {
        const SDL_FPoint pc = xy(corner);
        if (!((pa.x == pc.x && pb.y == pc.y) || (pa.y == pc.y && pb.x == pc.x))) quad = false;
      }
      for (int k : {b, c, c2}) {
        const SDL_Color x = colour(a), y = colour(k);
        if (x.r != y.r || x.g != y.g || x.b != y.b || x.a != y.a) quad = false;
      }
    }
    if (quad) return true;
    prev[0] = k0, prev[1] = k1, prev[2] = k2;
  }
  return false;
}

void DrawListRenderer::DrawBackground(const engine::DrawList& list) {
  const float h = list.windowSize.y;
  // Every pixel is written once: the letterbox bars around the canvas, then the canvas.
  int w = 0, wh = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &wh);
  const SDL_Rect window{0, 0, w, wh};
  const SDL_Rect wanted{Px(list.canvasMin.x), Px(h - list.canvasMax.y), Px(list.canvasMax.x) - Px(list.canvasMin.x),
                        Px(h - list.canvasMin.y) - Px(h - list.canvasMax.y)};
  SDL_Rect canvas{0, 0, 0, 0};
  const bool hasCanvas = SDL_IntersectRect(&wanted, &window, &canvas) == SDL_TRUE;
  const SDL_Color bars = ToSdl(list.letterboxColor);
  if (!hasCanvas) {
    Fill(window, bars);
  } else {
    const int right = canvas.x + canvas.w, bottom = canvas.y + canvas.h;
    const SDL_Rect around[4] = {{0, 0, w, canvas.y},
                                {0, bottom, w, wh - bottom},
                                {0, canvas.y, canvas.x, canvas.h},
                                {right, canvas.y, w - right, canvas.h}};
    for (const SDL_Rect& bar : around)
      if (bar.w > 0 && bar.h > 0) Fill(bar, bars);
    Fill(canvas, ToSdl(list.clearColor));
  }
  // Untextured triangles SDL draws blend.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void DrawListRenderer::Fill(const SDL_Rect& r, SDL_Color c) {
  if (!direct_) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
    SDL_RenderFillRect(renderer_, &r);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    return;
  }
  // The pixels SDL's fill gives, written here: SDL fills with streaming stores that leave them
  // out of the cache the triangles drawn next read them from.
  const ClipRect whole{0, 0, directPixels_.w, directPixels_.h};
  const ClipRect& k = clips_.empty() ? whole : clips_.back();
  const int x0 = std::max({r.x, k.x, 0}), y0 = std::max({r.y, k.y, 0});
  const int x1 = std::min({r.x + r.w, k.x + k.w, directPixels_.w}), y1 = std::min({r.y + r.h, k.y + k.h, directPixels_.h});
  if (x1 <= x0 || y1 <= y0) return;
  SDL_RenderFlush(renderer_);
  const Pixels32& p = directPixels_;
  std::uint32_t colour = (std::uint32_t{c.r} << p.rShift) | (std::uint32_t{c.g} << p.gShift) | (std::uint32_t{c.b} << p.bShift);
  if (p.alpha) colour |= std::uint32_t{255} << p.aShift;
  for (int y = y0; y < y1; ++y) std::fill_n(p.pixels + static_cast<std::ptrdiff_t>(y) * p.pitch + x0, x1 - x0, colour);
}

void DrawListRenderer::DrawCommands(const engine::DrawList& list, const std::vector<Area>* bounds, const Area* area) {
  const float h = list.windowSize.y;
  for (std::size_t i = 0; i < list.commands.size(); ++i) {
    const engine::DrawCommand& cmd = list.commands[i];
    // A command that touches no pixel of the area changes nothing there.
    const bool away = area && bounds && Empty(Intersection((*bounds)[i], *area));
    switch (cmd.kind) {
      // SDL treats an empty clip rectangle as no clipping, so an empty clip skips drawing here.
      case engine::DrawCommand::Kind::Geometry:
        if (!away && !ClipEmpty()) DrawGeometry(cmd, h);
        break;
      case engine::DrawCommand::Kind::Text:
        if (!away && !ClipEmpty()) DrawText(cmd, h);
        break;
      case engine::DrawCommand::Kind::ClipPush: PushClip(cmd, h); break;
      case engine::DrawCommand::Kind::ClipPop: PopClip(); break;
    }
  }
}

bool DrawListRenderer::FillOpaqueRect(const engine::DrawCommand& cmd, float height) {
  if (!IsOpaqueRect(cmd)) return false;
  const SDL_Color c = ToSdl(cmd.vertices[0].color);
  const engine::Vec2 p = cmd.vertices[0].position, q = cmd.vertices[2].position;
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  const auto [x0, x1] = Span(std::min(p.x, q.x), std::max(p.x, q.x), w);
  const auto [y0, y1] = Span(height - std::max(p.y, q.y), height - std::min(p.y, q.y), h);
  if (x1 > x0 && y1 > y0) Fill({x0, y0, x1 - x0, y1 - y0}, c);
  return true;
}

void DrawListRenderer::DrawGeometry(const engine::DrawCommand& cmd, float height) {
  if (cmd.vertices.empty()) return;
  // An opaque untextured rectangle (a backdrop, a panel) is a fill: the same pixels, unblended.
  if (FillOpaqueRect(cmd, height)) return;
  if (direct_ && DrawDirect(cmd, height)) return;
  SDL_Texture* tex = cmd.sprite.empty() ? nullptr : sprites_.Get(cmd.sprite);
  vertices_.resize(cmd.vertices.size());
  bool white = true;
  for (std::size_t i = 0; i < cmd.vertices.size(); ++i) {
    const engine::DrawVertex& v = cmd.vertices[i];
    vertices_[i] = SDL_Vertex{{v.position.x, height - v.position.y}, ToSdl(v.color), {v.uv.x, v.uv.y}};
    const SDL_Color c = vertices_[i].color;
    white = white && c.r == 255 && c.g == 255 && c.b == 255 && c.a == 255;
  }
  if (tex && sprites_.IsOpaque(tex)) {
    // Opaque texels over anything blend to themselves, so untinted triangles of an opaque sprite
    // are copied, which SDL does texel by texel without blending. A quad SDL turns into a scaled
    // copy keeps blending: its filtering differs with the mode.
    const bool copy = white && !CutChangesIt(cmd, height);
    SDL_SetTextureBlendMode(tex, copy ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  }
  const int* indices = cmd.indices.empty() ? nullptr : cmd.indices.data();
  const int count = static_cast<int>(cmd.indices.empty() ? 0 : cmd.indices.size());
  SDL_RenderGeometry(renderer_, tex, vertices_.data(), static_cast<int>(vertices_.size()), indices, count);
}

bool DrawListRenderer::DrawDirect(const engine::DrawCommand& cmd, float height) {
  // A quad SDL draws as one scaled copy or fill keeps SDL's pixels.
  if (CutChangesIt(cmd, height)) return false;
  const Pixels32* texels = nullptr;
  bool opaque = false;
  if (!cmd.sprite.empty()) {
    if (!sprites_.KeepsTexels()) return false;
    texels = sprites_.Texels(cmd.sprite, &opaque);  // null: unreadable, drawn untextured as SDL does
  }
  if (!texels && !CanBlendUntextured(directPixels_)) return false;
  // What SDL refuses to draw at all.
  const std::size_t n = cmd.vertices.size(), count = cmd.indices.empty() ? n : cmd.indices.size();
  if (count % 3 != 0) return true;
  for (int k : cmd.indices)
    if (k < 0 || static_cast<std::size_t>(k) >= n) return true;
  rasterVertices_.resize(n);
  bool white = true;
  for (std::size_t i = 0; i < n; ++i) {
    const engine::DrawVertex& v = cmd.vertices[i];
    const SDL_Color c = ToSdl(v.color);
    rasterVertices_[i] = {v.position.x, height - v.position.y, c.r, c.g, c.b, c.a, v.uv.x, v.uv.y};
    white = white && c.r == 255 && c.g == 255 && c.b == 255 && c.a == 255;
  }
  // Opaque texels over anything blend to themselves: untinted ones are copied, as DrawGeometry
  // has SDL do.
  const bool blend = !(texels && opaque && white);
  // What SDL was given before is drawn first.
  SDL_RenderFlush(renderer_);
  const ClipRect whole{0, 0, directPixels_.w, directPixels_.h};
  const ClipRect& c = clips_.empty() ? whole : clips_.back();
  const RasterRect clip{c.x, c.y, c.w, c.h};
  auto at = [&](std::size_t t) -> const RasterVertex& {
    return rasterVertices_[cmd.indices.empty() ? t : static_cast<std::size_t>(cmd.indices[t])];
  };
  for (std::size_t t = 0; t + 2 < count; t += 3) DrawTriangle(directPixels_, clip, texels, blend, at(t), at(t + 1), at(t + 2));
  return true;
}

TextTexture DrawListRenderer::PlaceText(const engine::DrawCommand& cmd, float height, SDL_FRect& dst, SDL_FPoint& centre) {
  int size = std::max(1, engine::RoundHalfEvenToInt32(cmd.fontSize));
  const float boxW = cmd.boxMax.x - cmd.boxMin.x;
  const float boxH = cmd.boxMax.y - cmd.boxMin.y;
  const int col = static_cast<int>(cmd.align) % 3;  // 0 left, 1 centre, 2 right
  const int row = static_cast<int>(cmd.align) / 3;  // 0 upper, 1 middle, 2 lower
  const int wrap = cmd.wrap ? std::max(1, engine::TruncToInt32(boxW)) : 0;
  TextTexture t = text_.Get(cmd.text, size, cmd.bold, wrap, col);
  // A one-line label wider than its box is drawn smaller until it fits, so a long amount or name
  // stays on its card instead of running under the next button. Glyph widths do not scale
  // exactly with the size, hence the few steps down.
  for (int step = 0; !cmd.wrap && t.texture && static_cast<float>(t.width) > boxW && boxW >= 1 && step < 4; ++step) {
    const int smaller =
        std::min(size - 1, static_cast<int>(std::floor(static_cast<float>(size) * boxW / static_cast<float>(t.width))));
    if (smaller < 1) break;
    size = smaller;
    t = text_.Get(cmd.text, size, cmd.bold, wrap, col);
  }
  if (!t.texture) return t;
  const float left = cmd.boxMin.x;
  const float top = height - cmd.boxMax.y;  // box top in SDL coordinates
  float x = left, y = top;
  if (col == 1) x = left + (boxW - static_cast<float>(t.width)) * 0.5f;
  else if (col == 2) x = left + boxW - static_cast<float>(t.width);
  if (row == 1) y = top + (boxH - static_cast<float>(t.height)) * 0.5f;
  else if (row == 2) y = top + boxH - static_cast<float>(t.height);
  dst = {std::floor(x), std::floor(y), static_cast<float>(t.width), static_cast<float>(t.height)};
  centre = {left + boxW * 0.5f - dst.x, top + boxH * 0.5f - dst.y};
  return t;
}

void DrawListRenderer::DrawText(const engine::DrawCommand& cmd, float height) {
  SDL_FRect dst;
  SDL_FPoint centre;
  TextTexture t = PlaceText(cmd, height, dst, centre);
  if (!t.texture) return;
  SDL_Color c = ToSdl(cmd.color);
  SDL_SetTextureColorMod(t.texture, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(t.texture, c.a);
  if (cmd.rotation == 0) {
    SDL_RenderCopyF(renderer_, t.texture, nullptr, &dst);
  } else {
    SDL_RenderCopyExF(renderer_, t.texture, nullptr, &dst, -static_cast<double>(cmd.rotation), &centre, SDL_FLIP_NONE);
  }
}

void DrawListRenderer::PushClip(const engine::DrawCommand& cmd, float height) {
  ClipRect r{Px(cmd.boxMin.x), Px(height - cmd.boxMax.y), 0, 0};
  r.w = Px(cmd.boxMax.x) - r.x;
  r.h = Px(height - cmd.boxMin.y) - r.y;
  if (!clips_.empty()) {  // nested clips intersect
    const ClipRect& o = clips_.back();
    int x0 = std::max(r.x, o.x), y0 = std::max(r.y, o.y);
    int x1 = std::min(r.x + r.w, o.x + o.w), y1 = std::min(r.y + r.h, o.y + o.h);
    r = {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
  }
  clips_.push_back(r);
  SDL_Rect s{r.x, r.y, r.w, r.h};
  SDL_RenderSetClipRect(renderer_, &s);
}

void DrawListRenderer::PopClip() {
  if (clips_.size() > clipFloor_) clips_.pop_back();
  ApplyClip();
}

void DrawListRenderer::ApplyClip() {
  if (clips_.empty()) {
    SDL_RenderSetClipRect(renderer_, nullptr);
  } else {
    SDL_Rect s{clips_.back().x, clips_.back().y, clips_.back().w, clips_.back().h};
    SDL_RenderSetClipRect(renderer_, &s);
  }
}

}  // namespace platform
