#include "platform/SpriteCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>

#include "engine/Log.h"
#include "engine/Math.h"
#include "engine/ui/SpriteRegistry.h"

namespace platform {

SpriteCache::~SpriteCache() {
  for (auto& [name, tex] : textures_)
    if (tex) SDL_DestroyTexture(tex);
}

SDL_Texture* SpriteCache::Get(const std::string& name) {
  auto it = textures_.find(name);
  if (it != textures_.end()) return it->second;
  SDL_Texture* tex = Load(name);
  textures_.emplace(name, tex);
  return tex;
}

SDL_Texture* SpriteCache::Load(const std::string& name) {
  const engine::ui::SpriteInfo* info = engine::ui::SpriteRegistry::Shared().Find(name);
  if (!info) {
    engine::Log::Warning("Sprite \"" + name + "\" is not in the sprite list; drawn without it");
    return nullptr;
  }
  SDL_Surface* surface = nullptr;
  const bool svg = std::filesystem::path(info->file).extension() == ".svg";
  if (svg && info->size.x >= 1 && info->size.y >= 1) {
    if (SDL_RWops* rw = SDL_RWFromFile(info->file.c_str(), "rb")) {
      surface = IMG_LoadSizedSVG_RW(rw, engine::RoundHalfEvenToInt32(info->size.x), engine::RoundHalfEvenToInt32(info->size.y));
      SDL_RWclose(rw);
    }
  } else {
    surface = IMG_Load(info->file.c_str());
  }
  if (!surface) {
    engine::Log::Warning("Sprite " + info->file + " cannot be read: " + IMG_GetError());
    return nullptr;
  }
  SDL_Texture* tex = opaqueFormat_ != 0 ? OpaqueTexture(surface) : nullptr;
  if (tex) opaque_.insert(tex);
  else tex = SDL_CreateTextureFromSurface(renderer_, surface);
  SDL_FreeSurface(surface);
  if (!tex) {
    engine::Log::Warning("Sprite " + info->file + " cannot become a texture: " + SDL_GetError());
    return nullptr;
  }
  SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
  return tex;
}

SDL_Texture* SpriteCache::OpaqueTexture(SDL_Surface* surface) {
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
  if (!argb) return nullptr;
  bool opaque = true;
  for (int y = 0; y < argb->h && opaque; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) + y * argb->pitch);
    for (int x = 0; x < argb->w; ++x)
      if ((row[x] >> 24) != 0xFF) {
        opaque = false;
        break;
      }
  }
  SDL_Texture* tex = nullptr;
  if (SDL_Surface* converted = opaque ? SDL_ConvertSurfaceFormat(argb, opaqueFormat_, 0) : nullptr) {
    tex = SDL_CreateTexture(renderer_, opaqueFormat_, SDL_TEXTUREACCESS_STATIC, converted->w, converted->h);
    if (tex && SDL_UpdateTexture(tex, nullptr, converted->pixels, converted->pitch) != 0) {
      SDL_DestroyTexture(tex);
      tex = nullptr;
    }
    SDL_FreeSurface(converted);
  }
  SDL_FreeSurface(argb);
  return tex;
}

}  // namespace platform
