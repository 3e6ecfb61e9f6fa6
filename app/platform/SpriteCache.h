#pragma once
// Sprite textures by registry name, loaded once from the project's own SVG or PNG files.
#include <string>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;

namespace platform {

class SpriteCache {
 public:
  explicit SpriteCache(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~SpriteCache();
  SpriteCache(const SpriteCache&) = delete;
  SpriteCache& operator=(const SpriteCache&) = delete;

  // The texture of a sprite of engine::ui::SpriteRegistry; null (warned once) when the name is
  // unknown or its file unreadable. An SVG is rasterised at the registry's pixel size.
  SDL_Texture* Get(const std::string& name);

 private:
  SDL_Texture* Load(const std::string& name);
  SDL_Renderer* renderer_;
  std::unordered_map<std::string, SDL_Texture*> textures_;
};

}  // namespace platform
