#pragma once
// Sprite textures by registry name, loaded once from the project's own SVG or PNG files; for a
// renderer whose pixels are drawn here (the software one), also the sprites' texels.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "platform/TriangleRaster.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;

namespace platform {

class SpriteCache {
 public:
  // `opaqueFormat`: the pixel format the software renderer draws into, given to sprites without
  // a single translucent pixel, so that their texels are copied straight when nothing tints
  // them; 0 leaves every sprite in SDL's own choice of format. `keepTexels`: keep each sprite's
  // pixels for Texels (an SDL texture is then made only when one is asked for).
  explicit SpriteCache(SDL_Renderer* renderer, std::uint32_t opaqueFormat = 0, bool keepTexels = false)
      : renderer_(renderer), opaqueFormat_(opaqueFormat), keepTexels_(keepTexels) {}
  ~SpriteCache();
  SpriteCache(const SpriteCache&) = delete;
  SpriteCache& operator=(const SpriteCache&) = delete;

  // The texture of a sprite of engine::ui::SpriteRegistry; null (warned once) when the name is
  // unknown or its file unreadable. An SVG is rasterised at the registry's pixel size.
  SDL_Texture* Get(const std::string& name);
  // The sprite's pixels (four bytes each, ARGB, or an opaque sprite's in the opaque format);
  // null when they are not kept or the sprite cannot be read (warned once). `opaque` is set to
  // whether they came in the opaque format.
  const Pixels32* Texels(const std::string& name, bool* opaque = nullptr);
  bool KeepsTexels() const { return keepTexels_; }
  // The texture came in the opaque format: every pixel is opaque, and it is in the target's format.
  bool IsOpaque(const SDL_Texture* texture) const { return opaque_.count(texture) != 0; }

 private:
  struct Entry {
    SDL_Surface* surface = nullptr;  // kept pixels
    Pixels32 texels;
    SDL_Texture* texture = nullptr;
    bool opaque = false;
    bool loaded = false, textureTried = false;
  };
  Entry& Find(const std::string& name);
  void Load(const std::string& name, Entry& entry);
  SDL_Texture* MakeTexture(SDL_Surface* surface, bool opaque, const std::string& file);
  SDL_Renderer* renderer_;
  std::uint32_t opaqueFormat_;
  bool keepTexels_;
  std::unordered_map<std::string, Entry> entries_;
  std::unordered_set<const SDL_Texture*> opaque_;
};

}  // namespace platform
