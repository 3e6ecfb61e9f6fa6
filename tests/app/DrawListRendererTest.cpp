// The draw list renderer on SDL's software renderer into a surface: bars, canvas, triangles,
// clips and text, read back pixel by pixel.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_ttf.h>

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

}  // namespace
