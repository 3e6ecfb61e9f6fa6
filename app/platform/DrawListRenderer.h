#pragma once
// Draws an engine::DrawList with an SDL renderer: letterbox bars, triangles (sprites through
// SDL_RenderGeometry; an opaque untextured rectangle as a fill), text labels and clip rectangles.
//
// SDL's software renderer rasterises textured triangles pixel by pixel, so a full-screen room
// costs milliseconds a frame. When its target keeps its pixels from one frame to the next (the
// window surface of the software renderer does), the renderer draws again only the area where
// this frame's commands differ from the last one's (their pixel bounds, before and after), each
// command cut to that area, straight into the target: no copy of a kept frame. A triangle's pixels do not depend on where it is cut, so every frame has the
// bytes of drawing it from scratch; a quad SDL draws as a scaled copy does depend on it, so the
// area grows over every such quad it touches.
//
// Into a software renderer's pixels, the triangles SDL would rasterise one by one are drawn here
// instead (TriangleRaster: the same bytes, far faster), between SDL's own fills, copies and text.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/render/DrawList.h"
#include "platform/SpriteCache.h"
#include "platform/TextCache.h"
#include "platform/TriangleRaster.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Vertex;
struct SDL_FRect;
struct SDL_FPoint;
struct SDL_Rect;
struct SDL_Color;

namespace platform {

class DrawListRenderer {
 public:
  // `keepFrame`: the renderer's target (a surface, or the software renderer's window surface)
  // holds the last frame's pixels when the next one starts; false draws every frame from scratch.
  // `target`: the surface a renderer made by SDL_CreateSoftwareRenderer draws into, whose
  // triangles are then drawn here (a window's software renderer has its window's surface found
  // each frame); the sprites' texels come from `sprites` when it keeps them.
  DrawListRenderer(SDL_Renderer* renderer, SpriteCache& sprites, TextCache& text, bool keepFrame = false,
                   SDL_Surface* target = nullptr);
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
  // The target's pixels may be gone (the window changed): the next frame draws from scratch.
  void Forget() { haveLast_ = false; }

 private:
  void DrawBackground(const engine::DrawList& list);
  // Fills `r` (inside the clip) with the opaque colour `c`, unblended.
  void Fill(const SDL_Rect& r, SDL_Color c);
  // Draws every command, or with `area` only those whose pixels reach it.
  void DrawCommands(const engine::DrawList& list, const std::vector<Area>* bounds, const Area* area);
  // Brings the target's pixels from the last frame to `list`'s by drawing what changed.
  void DrawChanges(const engine::DrawList& list, int w, int h);
  // Per command, the window pixels it can touch inside its clip (empty for clip commands).
  void Bounds(const engine::DrawList& list, int w, int h, std::vector<Area>& out);
  // SDL would draw a pair of the command's triangles as one copy or fill, whose pixels change
  // where it is cut.
  bool CutChangesIt(const engine::DrawCommand& cmd, float height) const;
  void DrawGeometry(const engine::DrawCommand& cmd, float height);
  // Draws `cmd`'s triangles straight into the target's pixels; false leaves it to SDL.
  bool DrawDirect(const engine::DrawCommand& cmd, float height);
  // The pixels triangles are drawn into this frame, if any.
  bool FindDirectTarget();
  // Fills `cmd` when it is an opaque, untextured, axis-aligned rectangle; false otherwise.
  bool FillOpaqueRect(const engine::DrawCommand& cmd, float height);
  void DrawText(const engine::DrawCommand& cmd, float height);
  // The label's texture and where DrawText puts it (the turning centre relative to `dst`).
  TextTexture PlaceText(const engine::DrawCommand& cmd, float height, SDL_FRect& dst, SDL_FPoint& centre);
  void PushClip(const engine::DrawCommand& cmd, float height);
  void PopClip();
  bool ClipEmpty() const { return !clips_.empty() && (clips_.back().w <= 0 || clips_.back().h <= 0); }

  SDL_Renderer* renderer_;
  bool software_ = false;
  SDL_Surface* target_;
  bool direct_ = false;  // this frame's triangles go into directPixels_
  Pixels32 directPixels_;
  std::vector<RasterVertex> rasterVertices_;
  SpriteCache& sprites_;
  TextCache& text_;
  std::vector<SDL_Vertex> vertices_;
  struct ClipRect {
    int x, y, w, h;
  };
  std::vector<ClipRect> clips_;
  std::size_t clipFloor_ = 0;  // clips a pop keeps: the area being drawn again
  void ApplyClip();

  bool keepFrame_;
  const void* keptSurface_ = nullptr;  // the window surface holding last_'s pixels, if a window
  int keptW_ = 0, keptH_ = 0;
  bool haveLast_ = false;
  engine::DrawList last_;  // the last frame drawn
  std::vector<Area> lastBounds_, bounds_;
  Area redrawn_;
};

}  // namespace platform
