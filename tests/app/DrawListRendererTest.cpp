// The draw list renderer on SDL's software renderer into a surface: bars, canvas, triangles,
// clips and text, read back pixel by pixel.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include "TempDir.h"
#include "engine/Engine.h"
#include "engine/ui/SpriteRegistry.h"
#include "platform/DrawListRenderer.h"
#include "platform/SpriteCache.h"
#include "platform/TextCache.h"

namespace {

using engine::Color;
using engine::DrawCommand;
using engine::Vec2;

class DrawListRendererTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(TTF_Init(), 0);
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, 200, 100, 32, SDL_PIXELFORMAT_RGBA32);
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    ASSERT_NE(renderer_, nullptr) << SDL_GetError();
    sprites_ = std::make_unique<platform::SpriteCache>(renderer_);
    text_ = std::make_unique<platform::TextCache>(renderer_, platform::TextCache::DefaultFontDir());
    drawer_ = std::make_unique<platform::DrawListRenderer>(renderer_, *sprites_, *text_);
    // A 200x100 window: the 9:16 canvas is 56.25 wide, centred.
    list_.windowSize = {200, 100};
    list_.canvasMin = {72, 0};
    list_.canvasMax = {128, 100};
    list_.letterboxColor = {0, 0, 0, 1};
    list_.clearColor = {0, 0, 1, 1};
  }
  void TearDown() override {
    drawer_.reset();
    text_.reset();
    sprites_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
    TTF_Quit();
  }

  // Pixel at (x, y) with y up from the bottom row.
  SDL_Color At(int x, int y) const {
    Uint32 v = static_cast<Uint32*>(surface_->pixels)[(surface_->h - 1 - y) * (surface_->pitch / 4) + x];
    SDL_Color c;
    SDL_GetRGBA(v, surface_->format, &c.r, &c.g, &c.b, &c.a);
    return c;
  }
  static DrawCommand Quad(Vec2 min, Vec2 max, Color c) {
    DrawCommand q;
    q.vertices = {{{min.x, min.y}, c, {0, 1}}, {{min.x, max.y}, c, {0, 0}}, {{max.x, max.y}, c, {1, 0}}, {{max.x, min.y}, c, {1, 1}}};
    q.indices = {0, 1, 2, 0, 2, 3};
    return q;
  }
  static DrawCommand Clip(DrawCommand::Kind kind, Vec2 min = {}, Vec2 max = {}) {
    DrawCommand c;
    c.kind = kind;
    c.boxMin = min;
    c.boxMax = max;
    return c;
  }
  void Render() {
    drawer_->Render(list_);
    SDL_RenderFlush(renderer_);
  }

  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<platform::SpriteCache> sprites_;
  std::unique_ptr<platform::TextCache> text_;
  std::unique_ptr<platform::DrawListRenderer> drawer_;
  engine::DrawList list_;
};

bool Is(SDL_Color c, Uint8 r, Uint8 g, Uint8 b) { return c.r == r && c.g == g && c.b == b; }

TEST_F(DrawListRendererTest, BarsCanvasAndTrianglesWithYUp) {
  list_.commands.push_back(Quad({80, 0}, {120, 20}, {1, 0, 0, 1}));  // along the bottom edge
  Render();
  EXPECT_TRUE(Is(At(10, 50), 0, 0, 0)) << "letterbox bar";
  EXPECT_TRUE(Is(At(100, 80), 0, 0, 255)) << "canvas";
  EXPECT_TRUE(Is(At(100, 5), 255, 0, 0)) << "the quad sits at the bottom";
  EXPECT_TRUE(Is(At(100, 30), 0, 0, 255));
}

TEST_F(DrawListRendererTest, ClipsNestIntersectAndAnEmptyOneHidesEverything) {
  list_.commands.push_back(Clip(DrawCommand::Kind::ClipPush, {72, 0}, {100, 100}));
  list_.commands.push_back(Clip(DrawCommand::Kind::ClipPush, {90, 50}, {128, 100}));
  list_.commands.push_back(Quad({72, 0}, {128, 100}, {0, 1, 0, 1}));  // only 90..100 x 50..100 shows
  list_.commands.push_back(Clip(DrawCommand::Kind::ClipPush, {0, 0}, {0, 0}));
  list_.commands.push_back(Quad({72, 0}, {128, 100}, {1, 0, 0, 1}));  // inside an empty clip: nothing
  list_.commands.push_back(Clip(DrawCommand::Kind::ClipPop));
  list_.commands.push_back(Clip(DrawCommand::Kind::ClipPop));
  list_.commands.push_back(Clip(DrawCommand::Kind::ClipPop));
  list_.commands.push_back(Quad({110, 0}, {128, 10}, {1, 1, 1, 1}));  // after the pops: unclipped
  Render();
  EXPECT_TRUE(Is(At(95, 75), 0, 255, 0));
  EXPECT_TRUE(Is(At(95, 25), 0, 0, 255)) << "below the inner clip";
  EXPECT_TRUE(Is(At(105, 75), 0, 0, 255)) << "right of the outer clip";
  EXPECT_TRUE(Is(At(120, 5), 255, 255, 255));
}

TEST_F(DrawListRendererTest, TextIsTintedAndAlignedInItsBox) {
  std::string error;
  ASSERT_TRUE(text_->Check(error)) << error;
  DrawCommand t;
  t.kind = DrawCommand::Kind::Text;
  t.text = "Жук";
  t.fontSize = 20;
  t.bold = true;
  t.align = engine::TextAlign::LowerLeft;
  t.color = {1, 0, 0, 1};
  t.boxMin = {72, 0};
  t.boxMax = {128, 100};
  list_.commands.push_back(t);
  Render();
  int redLow = 0, redHigh = 0;
  for (int y = 0; y < 100; ++y)
    for (int x = 72; x < 128; ++x) {
      SDL_Color c = At(x, y);
      if (c.r > 200 && c.b < 60) (y < 30 ? redLow : redHigh)++;
    }
  EXPECT_GT(redLow, 10) << "Cyrillic glyphs drawn in red at the bottom of the box";
  EXPECT_EQ(redHigh, 0);
  EXPECT_EQ(text_->Size(), 1u);
  Render();
  EXPECT_EQ(text_->Size(), 1u) << "the same label reuses its texture";
}

// A one-line label wider than its box is drawn smaller inside it; in a box wide enough it keeps
// its size.
TEST_F(DrawListRendererTest, AOneLineLabelWiderThanItsBoxShrinksIntoIt) {
  std::string error;
  ASSERT_TRUE(text_->Check(error)) << error;
  auto redColumns = [&](Vec2 boxMin, Vec2 boxMax) {
    list_.commands.clear();
    DrawCommand t;
    t.kind = DrawCommand::Kind::Text;
    t.text = "123.45K";
    t.fontSize = 30;
    t.bold = true;
    t.wrap = false;
    t.color = {1, 0, 0, 1};
    t.boxMin = boxMin;
    t.boxMax = boxMax;
    list_.commands.push_back(t);
    Render();
    int x0 = 200, x1 = -1;
    for (int y = 0; y < 100; ++y)
      for (int x = 0; x < 200; ++x) {
        SDL_Color c = At(x, y);
        if (c.r > 200 && c.b < 60) x0 = std::min(x0, x), x1 = std::max(x1, x);
      }
    return std::pair{x0, x1};
  };
  // 40 pixels wide: the label at 30 px is about three times that.
  const auto [left, right] = redColumns({80, 20}, {120, 80});
  EXPECT_GE(left, 80);
  EXPECT_LT(right, 120);
  EXPECT_GT(right - left, 20) << "still drawn, only smaller";
  const auto [wideLeft, wideRight] = redColumns({0, 20}, {200, 80});
  EXPECT_GT(wideRight - wideLeft, 80) << "at its own size";
}

}  // namespace

namespace {

// Every pixel of the surface, for comparing two drawings.
std::vector<Uint32> Pixels(const SDL_Surface* s) {
  std::vector<Uint32> out;
  for (int y = 0; y < s->h; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
    out.insert(out.end(), row, row + s->w);
  }
  return out;
}

// The rows and columns `colour` covers, as "x0..x1 y0..y1" (SDL's y down), for the messages.
std::string Covered(const std::vector<Uint32>& pixels, Uint32 colour, int w) {
  int x0 = w, x1 = -1, y0 = 1 << 20, y1 = -1;
  for (std::size_t i = 0; i < pixels.size(); ++i)
    if (pixels[i] == colour) {
      const int x = static_cast<int>(i) % w, y = static_cast<int>(i) / w;
      x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
    }
  return std::to_string(x0) + ".." + std::to_string(x1) + " " + std::to_string(y0) + ".." + std::to_string(y1);
}

}  // namespace

// An opaque untextured rectangle is drawn as a fill. On whole-pixel edges (also partly outside
// the window, from any starting corner) it gives the blended triangles' pixels; on fractional
// edges it covers the pixels whose centres lie inside it.
TEST_F(DrawListRendererTest, OpaqueRectanglesAreFills) {
  struct Case {
    Vec2 min, max;
    int rotate;            // corners the vertex list starts later
    const char* covered;   // by the fill, in SDL's rows (y down); empty: as the triangles
  } cases[] = {{{80, 10}, {120, 30}, 0, ""},
               {{-20, -5}, {90, 140}, 2, ""},
               {{0, 0}, {200, 100}, 3, ""},
               {{80.5f, 10.5f}, {119.5f, 30.5f}, 1, "80..118 69..88"},
               {{80.3f, 9.7f}, {119.8f, 30.2f}, 0, "80..119 70..89"},
               {{150.49f, 40.51f}, {150.51f, 60.49f}, 0, "150..150 40..58"}};
  list_.canvasMin = list_.canvasMax = {0, 0};
  const Uint32 colour = SDL_MapRGBA(surface_->format, 51, 153, 102, 255);
  for (const Case& c : cases) {
    DrawCommand q = Quad(c.min, c.max, {0.2f, 0.6f, 0.4f, 1});
    std::rotate(q.vertices.begin(), q.vertices.begin() + c.rotate, q.vertices.end());
    list_.commands = {q};
    Render();
    const std::vector<Uint32> filled = Pixels(surface_);
    if (*c.covered) {
      EXPECT_EQ(Covered(filled, colour, 200), c.covered);
      continue;
    }
    // The same triangles through SDL's geometry, over the same cleared window.
    list_.commands.clear();
    Render();
    std::vector<SDL_Vertex> v;
    for (const engine::DrawVertex& d : q.vertices) v.push_back({{d.position.x, 100 - d.position.y}, {51, 153, 102, 255}, {0, 0}});
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(renderer_, nullptr, v.data(), 4, q.indices.data(), 6);
    SDL_RenderFlush(renderer_);
    const std::vector<Uint32> blended = Pixels(surface_);
    EXPECT_TRUE(filled == blended) << c.min.x << "," << c.min.y << " - " << c.max.x << "," << c.max.y << ": filled "
                                   << Covered(filled, colour, 200) << ", blended " << Covered(blended, colour, 200);
  }

  // A translucent rectangle still blends over what is under it.
  list_.commands = {Quad({0, 0}, {200, 100}, {1, 0, 0, 0.5f})};
  Render();
  const SDL_Color c = At(10, 10);
  EXPECT_GT(c.r, 100);
  EXPECT_GT(c.a, 0);
  EXPECT_LT(c.r, 200);
}

// A renderer that keeps the last frame and draws again only where the commands changed gives,
// frame after frame, the pixels of drawing each frame from scratch: through repeats, a label
// changing inside a clip, quads moving (one that SDL draws as a single fill, which is drawn again
// whole), a shorter list and a new background.
TEST_F(DrawListRendererTest, RedrawingWhatChangedGivesThePixelsOfDrawingFromScratch) {
  std::string error;
  ASSERT_TRUE(text_->Check(error)) << error;
  // Its own surface, which keeps the last frame between renders.
  SDL_Surface* kept = SDL_CreateRGBSurfaceWithFormat(0, 200, 100, 32, SDL_PIXELFORMAT_RGBA32);
  ASSERT_NE(kept, nullptr);
  SDL_Renderer* keptRenderer = SDL_CreateSoftwareRenderer(kept);
  ASSERT_NE(keptRenderer, nullptr) << SDL_GetError();
  auto keptSprites = std::make_unique<platform::SpriteCache>(keptRenderer);
  auto keptText = std::make_unique<platform::TextCache>(keptRenderer, platform::TextCache::DefaultFontDir());
  auto keeping = std::make_unique<platform::DrawListRenderer>(keptRenderer, *keptSprites, *keptText, true);
  DrawCommand label;
  label.kind = DrawCommand::Kind::Text;
  label.text = "12:05";
  label.fontSize = 14;
  label.color = {1, 1, 1, 0.8f};
  label.boxMin = {72, 40};
  label.boxMax = {128, 60};
  DrawCommand later = label;
  later.text = "12:06";
  // Its corners from the top-left in SDL's rows: SDL pairs the triangles into one fill.
  DrawCommand paired = Quad({100, 10}, {126, 95}, {1, 1, 0, 0.5f});
  paired.vertices = {paired.vertices[1], paired.vertices[2], paired.vertices[3], paired.vertices[0]};
  const DrawCommand pop = Clip(DrawCommand::Kind::ClipPop);
  auto frame = [&](DrawCommand text, Vec2 quadMin, std::size_t keep = 99) {
    std::vector<DrawCommand> all = {
        Clip(DrawCommand::Kind::ClipPush, {72, 0}, {128, 100}),
        Quad({60, 10}, {110.5f, 70.25f}, {1, 0, 0, 0.5f}),  // translucent, half outside the canvas
        paired,
        Clip(DrawCommand::Kind::ClipPush, {80, 20}, {120, 80}),
        Quad({75, 15}, {125, 85}, {0, 1, 0, 0.5f}),
        text,
        pop,
        Quad(quadMin, quadMin + Vec2{10, 12}, {0, 0, 1, 0.5f}),
        pop,
    };
    all.resize(std::min(all.size(), keep));
    return all;
  };
  using Area = platform::DrawListRenderer::Area;
  const Area window{0, 0, 200, 100}, nothing{};
  struct Case {
    const char* name;
    std::vector<DrawCommand> commands;
    Color clear;
    bool redrawn, whole;  // something / the whole window drawn again
    bool pairedWhole = false;  // the paired quad drawn again whole (its pixels and one around)
  };
  const Case cases[] = {
      {"first frame", frame(label, {90, 2}), {0, 0, 1, 1}, true, true},
      {"the same again", frame(label, {90, 2}), {0, 0, 1, 1}, false, false},
      {"the label changes inside an open clip", frame(later, {90, 2}), {0, 0, 1, 1}, true, false},
      {"a quad moves into the paired one", frame(later, {95, 40}), {0, 0, 1, 1}, true, false, true},
      {"and back", frame(later, {90, 2}), {0, 0, 1, 1}, true, false},
      {"a shorter list", frame(later, {90, 2}, 6), {0, 0, 1, 1}, true, false},
      {"a new background", frame(later, {90, 2}, 6), {0.5f, 0.5f, 0, 1}, true, true},
      {"nothing but the background", {}, {0.5f, 0.5f, 0, 1}, true, false},
  };
  for (const Case& c : cases) {
    list_.commands = c.commands;
    list_.clearColor = c.clear;
    drawer_->Render(list_);
    SDL_RenderFlush(renderer_);
    const std::vector<Uint32> fresh = Pixels(surface_);
    keeping->Render(list_);
    SDL_RenderFlush(keptRenderer);
    EXPECT_TRUE(Pixels(kept) == fresh) << c.name;
    const Area r = keeping->Redrawn();
    EXPECT_EQ(r.w > 0 && r.h > 0, c.redrawn) << c.name;
    EXPECT_EQ(r == window, c.whole) << c.name;
    if (!c.redrawn) {
      EXPECT_EQ(r, nothing) << c.name;
    }
    if (c.pairedWhole) {
      EXPECT_TRUE(r.x <= 100 && r.x + r.w >= 126 && r.y <= 100 - 95 && r.y + r.h >= 100 - 10) << c.name;
    }
  }
  // Once told its target's pixels may be gone, it draws the same frame again in whole.
  SDL_FillRect(kept, nullptr, 0);
  keeping->Forget();
  keeping->Render(list_);
  SDL_RenderFlush(keptRenderer);
  EXPECT_EQ(keeping->Redrawn(), window);
  EXPECT_TRUE(Pixels(kept) == Pixels(surface_));
  keeping.reset();
  keptText.reset();
  keptSprites.reset();
  SDL_DestroyRenderer(keptRenderer);
  SDL_FreeSurface(kept);
}

namespace {

// An 8x8 sprite file of many colours, opaque unless one pixel is made translucent.
std::string WriteSprite(const testsupport::TempDir& dir, const std::string& name, bool translucentPixel) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x)
      static_cast<Uint32*>(s->pixels)[y * (s->pitch / 4) + x] =
          SDL_MapRGBA(s->format, static_cast<Uint8>(x * 32), static_cast<Uint8>(y * 32), static_cast<Uint8>(200 - x * y), 255);
  if (translucentPixel) static_cast<Uint32*>(s->pixels)[9] = SDL_MapRGBA(s->format, 10, 20, 30, 100);
  const std::string file = (dir / (name + ".png")).string();
  IMG_SavePNG(s, file.c_str());
  SDL_FreeSurface(s);
  engine::ui::SpriteRegistry::Shared().Register({name, file, {8, 8}, 0, 0, 0, 0, "", ""});
  return name;
}

// A 120x80 surface with SDL's software renderer, caches and a draw list renderer; opaque sprites
// in the surface's format or not, triangles drawn straight into the surface or by SDL.
struct SpriteTarget {
  SDL_Surface* surface;
  SDL_Renderer* renderer;
  std::unique_ptr<platform::SpriteCache> sprites;
  std::unique_ptr<platform::TextCache> text;
  std::unique_ptr<platform::DrawListRenderer> drawer;
  SpriteTarget(Uint32 format, bool opaqueFormat, bool straight)
      : surface(SDL_CreateRGBSurfaceWithFormat(0, 120, 80, 32, format)), renderer(SDL_CreateSoftwareRenderer(surface)) {
    sprites = std::make_unique<platform::SpriteCache>(renderer, opaqueFormat ? surface->format->format : 0, straight);
    text = std::make_unique<platform::TextCache>(renderer, platform::TextCache::DefaultFontDir());
    drawer = std::make_unique<platform::DrawListRenderer>(renderer, *sprites, *text, straight, straight ? surface : nullptr);
  }
  ~SpriteTarget() {
    drawer.reset();
    text.reset();
    sprites.reset();
    if (renderer) SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }
};

// A sprite's quad, its top corners pulled in by `skew` (no longer a rectangle).
DrawCommand SpriteQuad(const std::string& sprite, Vec2 min, Vec2 max, Color c, float skew = 0) {
  DrawCommand q;
  q.sprite = sprite;
  q.vertices = {{{min.x + skew, min.y}, c, {0, 1}},
                {{min.x, max.y}, c, {0, 0}},
                {{max.x - skew, max.y}, c, {1, 0}},
                {{max.x, min.y}, c, {1, 1}}};
  q.indices = {0, 1, 2, 0, 2, 3};
  return q;
}

}  // namespace

// Sprites without a translucent pixel come in the target's format and are copied where nothing
// tints them; every pixel's colour is that of blending them as before, tinted, translucent and
// turned, into a window-like surface without alpha.
TEST(DrawListRendererSprites, OpaqueSpritesCopiedGiveTheBlendedColours) {
  struct Ttf {  // outlives the targets' text caches
    bool ok = TTF_Init() == 0;
    ~Ttf() {
      if (ok) TTF_Quit();
    }
  } ttf;
  ASSERT_TRUE(ttf.ok);
  engine::Engine eng;  // the sprite registry lives in it
  testsupport::TempDir dir;
  const std::string opaque = WriteSprite(dir, "test-opaque-tiles", false);
  const std::string holed = WriteSprite(dir, "test-holed-tiles", true);
  SpriteTarget blended(SDL_PIXELFORMAT_RGB888, false, false), copied(SDL_PIXELFORMAT_RGB888, true, false);
  ASSERT_TRUE(blended.renderer && copied.renderer) << SDL_GetError();
  engine::DrawList list;
  list.windowSize = {120, 80};
  list.canvasMin = {0, 0};
  list.canvasMax = {120, 80};
  list.clearColor = {0.2f, 0.4f, 0.6f, 1};
  list.commands = {
      SpriteQuad(opaque, {3, 5}, {61.5f, 70.25f}, {1, 1, 1, 1}),                // untinted: copied
      SpriteQuad(opaque, {40, 10}, {90, 60}, {1, 0.5f, 1, 1}),                   // tinted
      SpriteQuad(opaque, {70, 0}, {118, 40}, {1, 1, 1, 0.5f}),                   // translucent
      SpriteQuad(opaque, {20, 30}, {110, 78}, {1, 1, 1, 1}, 9),                  // turned corners
      SpriteQuad(holed, {0, 0}, {50, 50}, {1, 1, 1, 1}),                         // not opaque: blended
  };
  std::vector<SDL_Color> colours[2];
  int k = 0;
  for (SpriteTarget* t : {&blended, &copied}) {
    t->drawer->Render(list);
    SDL_RenderFlush(t->renderer);
    for (Uint32 v : Pixels(t->surface)) {
      SDL_Color c{};
      SDL_GetRGB(v, t->surface->format, &c.r, &c.g, &c.b);
      colours[k].push_back(c);
    }
    ++k;
  }
  EXPECT_TRUE(copied.sprites->IsOpaque(copied.sprites->Get(opaque)));
  EXPECT_FALSE(copied.sprites->IsOpaque(copied.sprites->Get(holed)));
  EXPECT_FALSE(blended.sprites->IsOpaque(blended.sprites->Get(opaque)));
  std::size_t differ = 0;
  for (std::size_t i = 0; i < colours[0].size(); ++i) {
    const SDL_Color a = colours[0][i], b = colours[1][i];
    differ += a.r != b.r || a.g != b.g || a.b != b.b;
  }
  EXPECT_EQ(differ, 0u);
}

// Drawn straight into the surface, the triangles of a frame of every kind of command give the
// bytes of SDL drawing them all: sprites copied, tinted, faded, turned and shaded, an unknown
// sprite, coloured meshes, a quad SDL pairs into one copy, text and nested clips, in a
// window-like surface and in one with alpha.
TEST(DrawListRendererSprites, TrianglesDrawnStraightIntoTheSurfaceGiveSdlsBytes) {
  ASSERT_EQ(TTF_Init(), 0);
  engine::Engine eng;  // the sprite registry lives in it
  testsupport::TempDir dir;
  const std::string opaque = WriteSprite(dir, "test-opaque-tiles", false);
  const std::string holed = WriteSprite(dir, "test-holed-tiles", true);
  DrawCommand shaded = SpriteQuad(holed, {10, 20}, {70, 75}, {1, 1, 1, 1}, 4);
  shaded.vertices[1].color = {1, 0.2f, 0.4f, 0.6f};
  shaded.vertices[2].color = {0.1f, 1, 1, 0.9f};
  DrawCommand mesh;  // a fan of colours, as a face is drawn
  mesh.vertices = {{{60, 40}, {1, 1, 1, 1}, {}}, {{90, 45}, {1, 0, 0, 0.7f}, {}}, {{85, 70}, {0, 1, 0, 0.4f}, {}},
                   {{55, 72}, {0, 0, 1, 1}, {}},  {{40, 50}, {0.3f, 0.3f, 0.3f, 0.2f}, {}}};
  mesh.indices = {0, 1, 2, 0, 2, 3, 0, 3, 4, 0, 4, 1};
  DrawCommand paired = SpriteQuad(holed, {20, 5}, {44, 30}, {1, 1, 1, 0.8f});  // corners from SDL's top-left
  paired.vertices = {paired.vertices[1], paired.vertices[2], paired.vertices[3], paired.vertices[0]};
  DrawCommand label;
  label.kind = DrawCommand::Kind::Text;
  label.text = "Likes 12";
  label.fontSize = 14;
  label.color = {1, 1, 0.5f, 0.9f};
  label.boxMin = {30, 30};
  label.boxMax = {110, 50};
  DrawCommand push;
  push.kind = DrawCommand::Kind::ClipPush;
  push.boxMin = {15.5f, 8};
  push.boxMax = {100, 66.5f};
  DrawCommand pop;
  pop.kind = DrawCommand::Kind::ClipPop;
  engine::DrawList list;
  list.windowSize = {120, 80};
  list.canvasMin = {10, 0};
  list.canvasMax = {110, 80};
  list.letterboxColor = {0.1f, 0.1f, 0.1f, 1};
  list.clearColor = {0.2f, 0.4f, 0.6f, 1};
  list.commands = {SpriteQuad(opaque, {3, 5}, {61.5f, 70.25f}, {1, 1, 1, 1}),
                   SpriteQuad(opaque, {40, 10}, {90, 60}, {1, 0.5f, 1, 1}),
                   push,
                   SpriteQuad(opaque, {70, 0}, {118, 40}, {1, 1, 1, 0.5f}),
                   SpriteQuad(opaque, {20, 30}, {110, 78}, {1, 1, 1, 1}, 9),
                   shaded,
                   mesh,
                   push,
                   paired,
                   SpriteQuad("test-no-such-sprite", {50, 2}, {80, 20}, {0.5f, 1, 0.5f, 0.5f}),
                   pop,
                   label,
                   pop};
  for (Uint32 format : {SDL_PIXELFORMAT_RGB888, SDL_PIXELFORMAT_RGBA32}) {
    SpriteTarget bySdl(format, true, false), direct(format, true, true);
    ASSERT_TRUE(bySdl.renderer && direct.renderer) << SDL_GetError();
    std::string error;
    ASSERT_TRUE(bySdl.text->Check(error) && direct.text->Check(error)) << error;
    // A first frame, then one where the turned sprite moves, drawn again only where it changed.
    for (int frame = 0; frame < 2; ++frame) {
      if (frame == 1) list.commands[4] = SpriteQuad(opaque, {24, 28}, {108, 79}, {1, 1, 1, 1}, 7);
      for (SpriteTarget* t : {&bySdl, &direct}) {
        t->drawer->Render(list);
        SDL_RenderFlush(t->renderer);
      }
      EXPECT_TRUE(Pixels(direct.surface) == Pixels(bySdl.surface)) << SDL_GetPixelFormatName(format) << ", frame " << frame;
    }
    EXPECT_NE(direct.drawer->Redrawn(), (platform::DrawListRenderer::Area{0, 0, 120, 80}));
  }
  TTF_Quit();
}
