/*
 * Turns sprite names into SDL textures, and into raw pixels when keepTexels_ is set. Get and
 * Texels both go through Find, which runs Load on the first request for a name and then returns
 * the stored entry, failures included. Load either keeps the decoded surface, leaving Get to make
 * the texture later, or uploads it at once and frees it. The renderer must outlive the cache,
 * whose destructor destroys the textures.
 */
#include "platform/SpriteCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>

#include "engine/Log.h"
#include "engine/Math.h"
#include "engine/ui/SpriteRegistry.h"

namespace platform {

namespace {

bool AllOpaque(const SDL_Surface* argb) {
  for (int y = 0; y < argb->h; ++y) {
    // Rows are stepped by pitch in bytes, which may be more than w * 4.
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) + y * argb->pitch);
    for (int x = 0; x < argb->w; ++x)
      if ((row[x] >> 24) != 0xFF) return false;
  }
  return true;
}

}  // namespace

SpriteCache::~SpriteCache() {
  for (auto& [name, entry] : entries_) {
    if (entry.texture) SDL_DestroyTexture(entry.texture);
    if (entry.surface) SDL_FreeSurface(entry.surface);
  }
}

SpriteCache::Entry& SpriteCache::Find(const std::string& name) {
  Entry& entry = entries_[name];
  if (!entry.loaded) {
    // Set before Load, so a name that fails is neither read nor warned about again.
    entry.loaded = true;
    Load(name, entry);
  }
  return entry;
}

SDL_Texture* SpriteCache::Get(const std::string& name) {
  Entry& entry = Find(name);
  if (!entry.texture && !entry.textureTried && entry.surface) {
    // Kept texels: the texture is made the first time SDL is to draw the sprite.
    entry.textureTried = true;
    const engine::ui::SpriteInfo* info = engine::ui::SpriteRegistry::Shared().Find(name);
    entry.texture = MakeTexture(entry.surface, entry.opaque, info ? info->file : name);
  }
  return entry.texture;
}

const Pixels32* SpriteCache::Texels(const std::string& name, bool* opaque) {
  Entry& entry = Find(name);
  if (opaque) *opaque = entry.opaque;
  // The pointer holds until the cache is destroyed: map elements do not move on a rehash, and the
  // surface is kept as long.
  return entry.surface ? &entry.texels : nullptr;
}

void SpriteCache::Load(const std::string& name, Entry& entry) {
  const engine::ui::SpriteInfo* info = engine::ui::SpriteRegistry::Shared().Find(name);
  if (!info) {
    engine::Log::Warning("Sprite \"" + name + "\" is not in the sprite list; drawn without it");
    return;
  }
  SDL_Surface* surface = nullptr;
  const bool svg = std::filesystem::path(info->file).extension() == ".svg";
  // An SVG with a registry side under 1 goes through IMG_Load instead.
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
    return;
  }
  if (opaqueFormat_ != 0 || keepTexels_) {
    // Four bytes a pixel; an opaque sprite in the target's format.
    if (SDL_Surface* argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0)) {
      SDL_FreeSurface(surface);
      surface = argb;
      if (opaqueFormat_ != 0 && AllOpaque(argb)) {
        // If this conversion fails, the ARGB surface stays and entry.opaque remains false, so flag
        // and layout agree.
        if (SDL_Surface* converted = SDL_ConvertSurfaceFormat(argb, opaqueFormat_, 0)) {
          SDL_FreeSurface(surface);
          surface = converted;
          entry.opaque = true;
        }
      }
    }
  }
  // entry.texels points into the surface's own pixels, so the surface must be kept with it.
  if (keepTexels_ && ViewPixels(surface, entry.texels)) {
    entry.surface = surface;
    return;
  }
  entry.textureTried = true;
  entry.texture = MakeTexture(surface, entry.opaque, info->file);
  SDL_FreeSurface(surface);
}

SDL_Texture* SpriteCache::MakeTexture(SDL_Surface* surface, bool opaque, const std::string& file) {
  SDL_Texture* tex = nullptr;
  if (opaque) {
    tex = SDL_CreateTexture(renderer_, opaqueFormat_, SDL_TEXTUREACCESS_STATIC, surface->w, surface->h);
    // The bytes go up unconverted, which works because Load has already put an opaque surface in
    // opaqueFormat_.
    if (tex && SDL_UpdateTexture(tex, nullptr, surface->pixels, surface->pitch) != 0) {
      SDL_DestroyTexture(tex);
      tex = nullptr;
    }
    if (tex) opaque_.insert(tex);
  }
  // Also the fallback when the opaque path failed; that texture is not in opaque_, so IsOpaque is
  // false for it.
  if (!tex) tex = SDL_CreateTextureFromSurface(renderer_, surface);
  if (!tex) {
    engine::Log::Warning("Sprite " + file + " cannot become a texture: " + SDL_GetError());
    return nullptr;
  }
  SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
  return tex;
}

}  // namespace platform
