// The yardstick for the game's start: a bare SDL2 + SDL_ttf program that opens a window, draws
// 100 labels in two frames and quits. It says "First frame presented" on stderr after the first.
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

// Every label is rasterised into its own texture before the first frame, so both frames only
// clear, copy and present. A setup check that fails returns 1 before anything is drawn, so the
// stderr line never appears in that case.
int main(int, char**) {
  if (SDL_Init(SDL_INIT_VIDEO) != 0 || TTF_Init() != 0) return 1;
  SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960, SDL_WINDOW_RESIZABLE);
  if (!window) return 1;
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
  // Index -1 with no flags takes the first driver that works; software rendering is tried only if
  // that fails.
  if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer) return 1;
  const char* dir = std::getenv("BLOGGER_FONT_DIR");
  // An unset variable and an empty one both select the default directory; the null test must come
  // first.
  const std::string fontDir = dir && *dir ? dir : "/usr/share/fonts/truetype/dejavu";
  TTF_Font* font = TTF_OpenFont((fontDir + "/DejaVuSans.ttf").c_str(), 24);
  if (!font) return 1;
  std::vector<SDL_Texture*> labels;
  for (int i = 0; i < 100; ++i) {
    const std::string text = "Label " + std::to_string(i);
    SDL_Surface* s = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{40, 30, 20, 255});
    if (!s) return 1;
    labels.push_back(SDL_CreateTextureFromSurface(renderer, s));
    // The texture holds its own copy of the pixels, so the surface can go at once.
    SDL_FreeSurface(s);
  }
  for (int frame = 0; frame < 2; ++frame) {
    SDL_SetRenderDrawColor(renderer, 0xF4, 0xED, 0xE4, 255);
    SDL_RenderClear(renderer);
    for (int i = 0; i < 100; ++i) {
      int w = 0, h = 0;
      SDL_QueryTexture(labels[static_cast<std::size_t>(i)], nullptr, nullptr, &w, &h);
      // Four columns by 25 rows: label 99 is column 3, row 24, at (400, 898), inside the 540 by
      // 960 window.
      const SDL_Rect dst{10 + (i % 4) * 130, 10 + (i / 4) * 37, w, h};
      SDL_RenderCopy(renderer, labels[static_cast<std::size_t>(i)], nullptr, &dst);
    }
    SDL_RenderPresent(renderer);
    if (frame == 0) {
      std::fputs("First frame presented\n", stderr);
      std::fflush(stderr);
    }
  }
  // Textures go before the renderer that owns them, and the font before TTF_Quit.
  for (SDL_Texture* t : labels) SDL_DestroyTexture(t);
  TTF_CloseFont(font);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  TTF_Quit();
  SDL_Quit();
  return 0;
}
