#pragma once
// Draws an engine::DrawList with an SDL renderer: letterbox bars, triangles (sprites through
// SDL_RenderGeometry; an opaque untextured rectangle as a fill), text labels and clip rectangles.
//
// SDL's software renderer rasterises textured triangles pixel by pixel, so a full-screen room
// costs milliseconds a frame. Given the pixel format it draws in, the renderer keeps the last
// frame's pixels in a texture of that format and draws again only the area where this frame's
// commands differ from the last one's (their pixel bounds, before and after), each command cut
// to that area. A triangle's pixels do not depend on where it is cut, so every frame has the
// bytes of drawing it from scratch; a quad SDL draws as a scaled copy does depend on it, so the
// area grows over every such quad it touches.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/render/DrawList.h"
#include "platform/SpriteCache.h"
#include "platform/TextCache.h"

struct SDL_Renderer;
struct SDL_Vertex;
struct SDL_FRect;
struct SDL_FPoint;

namespace platform {

class DrawListRenderer {
 public:
  // `keptFormat`: the SDL pixel format of the window the software renderer draws into, to keep
  // the last frame in; 0 draws every frame from scratch.
  DrawListRenderer(SDL_Renderer* renderer, SpriteCache& sprites, TextCache& text, std::uint32_t keptFormat = 0);
  ~DrawListRenderer();
  DrawListRenderer(const DrawListRenderer&) = delete;
  DrawListRenderer& operator=(const DrawListRenderer&) = delete;
  // Draws into the current target; the caller presents.
  void Render(const engine::DrawList& list);
  struct Area {
    int x = 0, y = 0, w = 0, h = 0;  // window pixels, y down
    friend bool operator==(const Area&, const Area&) = default;
  };
  // What the last Render drew again (all of the window when it drew from scratch).
  Area Redrawn() const { return redrawn_; }

 private:
  void DrawBackground(const engine::DrawList& list);
  // Draws every command, or with `area` only those whose pixels reach it.
  void DrawCommands(const engine::DrawList& list, const std::vector<Area>* bounds, const Area* area);
  // Brings the kept pixels to `list`'s frame by drawing what changed; false when they cannot be
  // kept (no texture).
  bool DrawChanges(const engine::DrawList& list, int w, int h);
  // Per command, the window pixels it can touch inside its clip (empty for clip commands).
  void Bounds(const engine::DrawList& list, int w, int h, std::vector<Area>& out);
  // SDL would draw a pair of the command's triangles as one copy or fill, whose pixels change
  // where it is cut.
  bool CutChangesIt(const engine::DrawCommand& cmd, float height) const;
  void DrawGeometry(const engine::DrawCommand& cmd, float height);
  // Fills `cmd` when it is an opaque, untextured, axis-aligned rectangle; false otherwise.
  bool FillOpaqueRect(const engine::DrawCommand& cmd, float height);
  void DrawText(const engine::DrawCommand& cmd, float height);
  // The label's texture and where DrawText puts it (the turning centre relative to `dst`).
  TextTexture PlaceText(const engine::DrawCommand& cmd, float height, SDL_FRect& dst, SDL_FPoint& centre);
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
  std::size_t clipFloor_ = 0;  // clips a pop keeps: the area being drawn again
  void ApplyClip();

  std::uint32_t keptFormat_;
  SDL_Texture* kept_ = nullptr;  // the pixels of last_
  int keptW_ = 0, keptH_ = 0;
  bool haveLast_ = false;
  engine::DrawList last_;  // the last frame drawn
  std::vector<Area> lastBounds_, bounds_;
  Area redrawn_;
};

}  // namespace platform
