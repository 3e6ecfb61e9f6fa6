// The button's two looks as SDL_image draws them: pressed, the face keeps its place in the
// sprite (the front end lowers it 4 px) and the darker bottom edge is gone.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;

struct Column {
  int firstOpaque = -1, lastOpaque = -1;
};

// The opaque rows of the sprite's middle column, top row 0.
Column MiddleColumn(const char* file) {
  const fs::path path = fs::path(BLOGGER_TEST_ASSETS_DIR) / "sprites" / file;
  SDL_Surface* loaded = IMG_Load(path.string().c_str());
  EXPECT_NE(loaded, nullptr) << path << ": " << IMG_GetError();
  Column c;
  if (!loaded) return c;
  SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  for (int y = 0; y < s->h; ++y) {
    const Uint8* px = static_cast<const Uint8*>(s->pixels) + y * s->pitch + (s->w / 2) * 4;
    if (px[3] < 128) continue;
    if (c.firstOpaque < 0) c.firstOpaque = y;
    c.lastOpaque = y;
  }
  SDL_FreeSurface(s);
  return c;
}

TEST(ButtonSprite, PressedFaceStaysInPlaceAndLosesTheBottomEdge) {
  const Column normal = MiddleColumn("button.svg");
  const Column pressed = MiddleColumn("button_pressed.svg");
  EXPECT_EQ(pressed.firstOpaque, normal.firstOpaque) << "the face would move more than the label";
  EXPECT_EQ(normal.lastOpaque - pressed.lastOpaque, 6) << "the 6 px edge is lost";
}

}  // namespace
