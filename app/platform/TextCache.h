#pragma once
// Text drawn with SDL_ttf: fonts by pixel size and weight, and rendered labels kept as textures
// while they are in use, so a label that stays the same costs one texture copy per frame.
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <tuple>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace platform {

struct TextTexture {
  SDL_Texture* texture = nullptr;  // white glyphs; tinted when drawn
  int width = 0, height = 0;
};

class TextCache {
 public:
  // `fontDir` holds DejaVuSans.ttf and DejaVuSans-Bold.ttf.
  TextCache(SDL_Renderer* renderer, std::filesystem::path fontDir);
  ~TextCache();
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;

  // False (with `error`) when either font cannot be opened.
  bool Check(std::string& error);
  // wrapWidth 0: one line. align: 0 left, 1 centre, 2 right (for wrapped lines).
  TextTexture Get(const std::string& text, int pixelSize, bool bold, int wrapWidth, int align);
  // Frees labels not drawn for a while.
  void EndFrame();
  std::size_t Size() const { return entries_.size(); }

  static std::filesystem::path DefaultFontDir();

 private:
  TTF_Font* Font(int pixelSize, bool bold);
  struct Entry {
    TextTexture tex;
    std::uint64_t lastUsed = 0;
  };
  SDL_Renderer* renderer_;
  std::filesystem::path dir_;
  std::map<std::pair<int, bool>, TTF_Font*> fonts_;
  std::unordered_map<std::string, Entry> entries_;
  std::uint64_t frame_ = 0;
};

}  // namespace platform
