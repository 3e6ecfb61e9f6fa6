#pragma once
// Draws an engine::DrawList with an SDL renderer: letterbox bars, triangles (sprites through
// SDL_RenderGeometry; an opaque untextured rectangle as a fill), text labels and clip rectangles.
#include <vector>

#include "engine/render/DrawList.h"
#include "platform/SpriteCache.h"
#include "platform/TextCache.h"

struct SDL_Renderer;
struct SDL_Vertex;

namespace platform {

class DrawListRenderer {
 public:
  DrawListRenderer(SDL_Renderer* renderer, SpriteCache& sprites, TextCache& text);
  // Draws into the current target; the caller presents.
  void Render(const engine::DrawList& list);

 private:
  void DrawGeometry(const engine::DrawCommand& cmd, float height);
  // Fills `cmd` when it is an opaque, untextured, axis-aligned rectangle; false otherwise.
  bool FillOpaqueRect(const engine::DrawCommand& cmd, float height);
  void DrawText(const engine::DrawCommand& cmd, float height);
  void PushClip(const engine::DrawCommand& cmd, float height);
  void PopClip();
  bool ClipEmpty() const { return !clips_.empty() && (clips_.back().w <= 0 || clips_.back().h <= 0); }

  SDL_Renderer* renderer_;
  SpriteCache& sprites_;
  TextCache& text_;
  std::vector<SDL_Vertex> vertices_;
  struct ClipRect {
    int x, y, w, h;
  };
  std::vector<ClipRect> clips_;
};

}  // namespace platform
