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

}  // namespace

DrawListRenderer::DrawListRenderer(SDL_Renderer* renderer, SpriteCache& sprites, TextCache& text, std::uint32_t keptFormat)
    : renderer_(renderer), sprites_(sprites), text_(text), keptFormat_(keptFormat) {}

DrawListRenderer::~DrawListRenderer() {
  if (kept_) SDL_DestroyTexture(kept_);
}

void DrawListRenderer::Render(const engine::DrawList& list) {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  std::size_t from = 0;
  keptCount_ = 0;
  if (keptFormat_ != 0 && SDL_GetRenderTarget(renderer_) == nullptr && KeepOpening(list, w, h)) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_RenderCopy(renderer_, kept_, nullptr, nullptr);  // same size and format, unblended: a copy
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    clips_ = keptClips_;
    ApplyClip();
    from = keptCount_;
  } else {
    SDL_RenderSetClipRect(renderer_, nullptr);
    clips_.clear();
    DrawBackground(list);
  }
  DrawCommands(list, from, list.commands.size());
  SDL_RenderSetClipRect(renderer_, nullptr);
  text_.EndFrame();
}

bool DrawListRenderer::KeepOpening(const engine::DrawList& list, int w, int h) {
  if (!kept_ || keptW_ != w || keptH_ != h) {
    if (kept_) SDL_DestroyTexture(kept_);
    haveLast_ = false;
    kept_ = SDL_CreateTexture(renderer_, keptFormat_, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!kept_) {
      keptFormat_ = 0;  // draw every frame from scratch from now on
      return false;
    }
    keptW_ = w, keptH_ = h;
    SDL_SetTextureBlendMode(kept_, SDL_BLENDMODE_NONE);
  }
  // How many opening commands this frame repeats from the last one.
  const bool sameBackground = haveLast_ && SameBackground(list, last_);
  std::size_t shared = 0;
  if (sameBackground) {
    const std::size_t n = std::min(list.commands.size(), last_.commands.size());
    while (shared < n && SameCommand(list.commands[shared], last_.commands[shared])) ++shared;
  }
  // The kept pixels are last_'s background and first keptLength_ commands: a frame that departs
  // from them earlier starts them anew; one that repeats more extends them.
  const bool restart = !sameBackground || shared < keptLength_;
  if (restart || shared > keptLength_) {
    SDL_SetRenderTarget(renderer_, kept_);
    if (restart) {
      SDL_RenderSetClipRect(renderer_, nullptr);
      clips_.clear();
      DrawBackground(list);
      keptLength_ = 0;
    } else {
      SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
      clips_ = keptClips_;
      ApplyClip();
    }
    DrawCommands(list, keptLength_, shared);
    keptLength_ = shared;
    keptClips_ = clips_;
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderTarget(renderer_, nullptr);
  }
  last_ = list;
  haveLast_ = true;
  keptCount_ = keptLength_;
  return true;
}

void DrawListRenderer::DrawBackground(const engine::DrawList& list) {
  const float h = list.windowSize.y;
  // Every pixel is written once: the letterbox bars around the canvas, then the canvas.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  int w = 0, wh = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &wh);
  const SDL_Rect window{0, 0, w, wh};
  const SDL_Rect wanted{Px(list.canvasMin.x), Px(h - list.canvasMax.y), Px(list.canvasMax.x) - Px(list.canvasMin.x),
                        Px(h - list.canvasMin.y) - Px(h - list.canvasMax.y)};
  SDL_Rect canvas{0, 0, 0, 0};
  const bool hasCanvas = SDL_IntersectRect(&wanted, &window, &canvas) == SDL_TRUE;
  const SDL_Color bars = ToSdl(list.letterboxColor);
  SDL_SetRenderDrawColor(renderer_, bars.r, bars.g, bars.b, 255);
  if (!hasCanvas) {
    SDL_RenderFillRect(renderer_, &window);
  } else {
    const int right = canvas.x + canvas.w, bottom = canvas.y + canvas.h;
    const SDL_Rect around[4] = {{0, 0, w, canvas.y},
                                {0, bottom, w, wh - bottom},
                                {0, canvas.y, canvas.x, canvas.h},
                                {right, canvas.y, w - right, canvas.h}};
    for (const SDL_Rect& bar : around)
      if (bar.w > 0 && bar.h > 0) SDL_RenderFillRect(renderer_, &bar);
    const SDL_Color clear = ToSdl(list.clearColor);
    SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, 255);
    SDL_RenderFillRect(renderer_, &canvas);
  }
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void DrawListRenderer::DrawCommands(const engine::DrawList& list, std::size_t from, std::size_t to) {
  const float h = list.windowSize.y;
  for (std::size_t i = from; i < to; ++i) {
    const engine::DrawCommand& cmd = list.commands[i];
    switch (cmd.kind) {
      // SDL treats an empty clip rectangle as no clipping, so an empty clip skips drawing here.
      case engine::DrawCommand::Kind::Geometry:
        if (!ClipEmpty()) DrawGeometry(cmd, h);
        break;
      case engine::DrawCommand::Kind::Text:
        if (!ClipEmpty()) DrawText(cmd, h);
        break;
      case engine::DrawCommand::Kind::ClipPush: PushClip(cmd, h); break;
      case engine::DrawCommand::Kind::ClipPop: PopClip(); break;
    }
  }
}

bool DrawListRenderer::FillOpaqueRect(const engine::DrawCommand& cmd, float height) {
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
  const engine::Vec2 p = cmd.vertices[0].position, q = cmd.vertices[2].position;
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  const auto [x0, x1] = Span(std::min(p.x, q.x), std::max(p.x, q.x), w);
  const auto [y0, y1] = Span(height - std::max(p.y, q.y), height - std::min(p.y, q.y), h);
  if (x1 > x0 && y1 > y0) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
    const SDL_Rect r{x0, y0, x1 - x0, y1 - y0};
    SDL_RenderFillRect(renderer_, &r);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  }
  return true;
}

void DrawListRenderer::DrawGeometry(const engine::DrawCommand& cmd, float height) {
  if (cmd.vertices.empty()) return;
  // An opaque untextured rectangle (a backdrop, a panel) is a fill: the same pixels, unblended.
  if (FillOpaqueRect(cmd, height)) return;
  SDL_Texture* tex = cmd.sprite.empty() ? nullptr : sprites_.Get(cmd.sprite);
  vertices_.resize(cmd.vertices.size());
  for (std::size_t i = 0; i < cmd.vertices.size(); ++i) {
    const engine::DrawVertex& v = cmd.vertices[i];
    vertices_[i] = SDL_Vertex{{v.position.x, height - v.position.y}, ToSdl(v.color), {v.uv.x, v.uv.y}};
  }
  const int* indices = cmd.indices.empty() ? nullptr : cmd.indices.data();
  const int count = static_cast<int>(cmd.indices.empty() ? 0 : cmd.indices.size());
  SDL_RenderGeometry(renderer_, tex, vertices_.data(), static_cast<int>(vertices_.size()), indices, count);
}

void DrawListRenderer::DrawText(const engine::DrawCommand& cmd, float height) {
  const int size = std::max(1, engine::RoundHalfEvenToInt32(cmd.fontSize));
  const float boxW = cmd.boxMax.x - cmd.boxMin.x;
  const float boxH = cmd.boxMax.y - cmd.boxMin.y;
  const int col = static_cast<int>(cmd.align) % 3;  // 0 left, 1 centre, 2 right
  const int row = static_cast<int>(cmd.align) / 3;  // 0 upper, 1 middle, 2 lower
  const int wrap = cmd.wrap ? std::max(1, engine::TruncToInt32(boxW)) : 0;
  TextTexture t = text_.Get(cmd.text, size, cmd.bold, wrap, col);
  if (!t.texture) return;
  const float left = cmd.boxMin.x;
  const float top = height - cmd.boxMax.y;  // box top in SDL coordinates
  float x = left, y = top;
  if (col == 1) x = left + (boxW - static_cast<float>(t.width)) * 0.5f;
  else if (col == 2) x = left + boxW - static_cast<float>(t.width);
  if (row == 1) y = top + (boxH - static_cast<float>(t.height)) * 0.5f;
  else if (row == 2) y = top + boxH - static_cast<float>(t.height);
  SDL_Color c = ToSdl(cmd.color);
  SDL_SetTextureColorMod(t.texture, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(t.texture, c.a);
  SDL_FRect dst{std::floor(x), std::floor(y), static_cast<float>(t.width), static_cast<float>(t.height)};
  if (cmd.rotation == 0) {
    SDL_RenderCopyF(renderer_, t.texture, nullptr, &dst);
  } else {
    SDL_FPoint centre{left + boxW * 0.5f - dst.x, top + boxH * 0.5f - dst.y};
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
  if (!clips_.empty()) clips_.pop_back();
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
