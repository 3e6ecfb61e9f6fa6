#pragma once
// Draws an engine::DrawList with an SDL renderer: letterbox bars, triangles (sprites through
// SDL_RenderGeometry; an opaque untextured rectangle as a fill), text labels and clip rectangles.
//
// SDL's software renderer rasterises textured triangles pixel by pixel, so a full-screen room
// costs milliseconds a frame. Given the pixel format it draws in, the renderer keeps the pixels
// of the opening commands a frame shares with the frame before (the room, a panel that does not
// change) in a texture of that format, and a frame copies them and draws only what follows.
// Drawing the same commands into the same format gives the same bytes, so every frame's pixels
// are those of drawing it from scratch.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/render/DrawList.h"
#include "platform/SpriteCache.h"
#include "platform/TextCache.h"

struct SDL_Renderer;
struct SDL_Vertex;

namespace platform {

class DrawListRenderer {
 public:
  // `keptFormat`: the SDL pixel format of the window the software renderer draws into, to keep
  // shared openings in; 0 draws every frame from scratch.
  DrawListRenderer(SDL_Renderer* renderer, SpriteCache& sprites, TextCache& text, std::uint32_t keptFormat = 0);
  ~DrawListRenderer();
  DrawListRenderer(const DrawListRenderer&) = delete;
  DrawListRenderer& operator=(const DrawListRenderer&) = delete;
  // Draws into the current target; the caller presents.
  void Render(const engine::DrawList& list);
  // How many opening commands the last frame took from the kept pixels.
  std::size_t KeptCommands() const { return keptCount_; }

 private:
  void DrawBackground(const engine::DrawList& list);
  void DrawCommands(const engine::DrawList& list, std::size_t from, std::size_t to);
  // Brings the kept pixels to the longest opening `list` shares with the last frame; false when
  // they cannot be kept (no texture).
  bool KeepOpening(const engine::DrawList& list, int w, int h);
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
  void ApplyClip();

  std::uint32_t keptFormat_;
  SDL_Texture* kept_ = nullptr;  // the pixels of last_'s first keptCount_ commands
  int keptW_ = 0, keptH_ = 0;
  std::size_t keptLength_ = 0;
  std::size_t keptCount_ = 0;  // what the last Render took from them
  std::vector<ClipRect> keptClips_;  // the clip stack after them
  bool haveLast_ = false;
  engine::DrawList last_;  // the last frame drawn
};

}  // namespace platform
