#pragma once
// Sprite textures by registry name, loaded once from the project's own SVG or PNG files.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;

namespace platform {

class SpriteCache {
 public:
  // `opaqueFormat`: the pixel format the software renderer draws into, given to sprites without
  // a single translucent pixel, so that SDL copies their texels straight when nothing tints them;
  // 0 leaves every sprite in SDL's own choice of format.
  explicit SpriteCache(SDL_Renderer* renderer, std::uint32_t opaqueFormat = 0)
      : renderer_(renderer), opaqueFormat_(opaqueFormat) {}
  ~SpriteCache();
  SpriteCache(const SpriteCache&) = delete;
  SpriteCache& operator=(const SpriteCache&) = delete;

  // The texture of a sprite of engine::ui::SpriteRegistry; null (warned once) when the name is
  // unknown or its file unreadable. An SVG is rasterised at the registry's pixel size.
  SDL_Texture* Get(const std::string& name);
  // The texture came in the opaque format: every pixel is opaque, and it is in the target's format.
  bool IsOpaque(const SDL_Texture* texture) const { return opaque_.count(texture) != 0; }

 private:
  SDL_Texture* Load(const std::string& name);
  SDL_Texture* OpaqueTexture(SDL_Surface* surface);
  SDL_Renderer* renderer_;
  std::uint32_t opaqueFormat_;
  std::unordered_map<std::string, SDL_Texture*> textures_;
  std::unordered_set<const SDL_Texture*> opaque_;
};

}  // namespace platform
