/*
 * Renders text labels through SDL_ttf and keeps the textures for as long as they are asked for.
 * Get looks a label up by a key made of all its parameters, and on a miss opens the font through
 * Font, renders and stores the result. EndFrame is to be called once a frame: it advances the
 * counter that Get stamps on entries and drops stale ones. The cache must be destroyed before the
 * renderer and before SDL_ttf shuts down.
 */
#include "platform/TextCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdlib>

#include "engine/Log.h"

namespace platform {

namespace {
constexpr std::uint64_t kKeepFrames = 120;
constexpr int kMaxPixelSize = 512;
}  // namespace

TextCache::TextCache(SDL_Renderer* renderer, std::filesystem::path fontDir) : renderer_(renderer), dir_(std::move(fontDir)) {}

TextCache::~TextCache() {
  for (auto& [key, e] : entries_)
    if (e.tex.texture) SDL_DestroyTexture(e.tex.texture);
  for (auto& [key, f] : fonts_)
    if (f) TTF_CloseFont(f);
}

std::filesystem::path TextCache::DefaultFontDir() {
  // A variable that is set but empty counts as unset.
  if (const char* dir = std::getenv("BLOGGER_FONT_DIR"); dir && *dir) return dir;
  return "/usr/share/fonts/truetype/dejavu";
}

bool TextCache::Check(std::string& error) {
  for (bool bold : {false, true})
    if (!Font(36, bold)) {
      error = "cannot open " + (dir_ / (bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf")).string() + ": " + TTF_GetError() +
              " (install fonts-dejavu-core, or set BLOGGER_FONT_DIR)";
      return false;
    }
  return true;
}

TTF_Font* TextCache::Font(int pixelSize, bool bold) {
  auto key = std::make_pair(pixelSize, bold);
  auto it = fonts_.find(key);
  if (it != fonts_.end()) return it->second;
  const std::filesystem::path file = dir_ / (bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf");
  TTF_Font* font = TTF_OpenFont(file.string().c_str(), pixelSize);
  if (font) TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
  // A null font is stored too, so a missing file is tried once for each size and weight.
  fonts_.emplace(key, font);
  return font;
}

TextTexture TextCache::Get(const std::string& text, int pixelSize, bool bold, int wrapWidth, int align) {
  if (text.empty() || pixelSize <= 0) return {};
  // Clamped before the key is built, so sizes 600 and 512 share one entry.
  if (pixelSize > kMaxPixelSize) pixelSize = kMaxPixelSize;
  std::string key;
  key.reserve(text.size() + 24);
  key += std::to_string(pixelSize);
  key += bold ? 'b' : 'r';
  key += std::to_string(wrapWidth);
  key += ':';
  key += std::to_string(align);
  key += ':';
  // The text goes last, so colons in it cannot be confused with the separators: bold "Hi" at 36,
  // unwrapped and left-aligned, gives "36b0:0:Hi".
  key += text;
  auto it = entries_.find(key);
  if (it != entries_.end()) {
    it->second.lastUsed = frame_;
    return it->second.tex;
  }
  Entry e;
  e.lastUsed = frame_;
  if (TTF_Font* font = Font(pixelSize, bold)) {
    const SDL_Color white{255, 255, 255, 255};
    SDL_Surface* surface = nullptr;
    if (wrapWidth > 0) {
      // Alignment is state of the shared font, so it is set again before each wrapped render.
      TTF_SetFontWrappedAlign(font, align);
      surface = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), white, static_cast<Uint32>(wrapWidth));
    } else {
      surface = TTF_RenderUTF8_Blended(font, text.c_str(), white);
    }
    if (surface) {
      e.tex.texture = SDL_CreateTextureFromSurface(renderer_, surface);
      e.tex.width = surface->w;
      e.tex.height = surface->h;
      SDL_FreeSurface(surface);
      if (e.tex.texture) SDL_SetTextureBlendMode(e.tex.texture, SDL_BLENDMODE_BLEND);
    } else {
      engine::Log::WarningOnce("text:" + text, std::string("Text cannot be drawn: ") + TTF_GetError());
    }
  }
  // Failures are stored with a null texture and not retried while the label is still being
  // requested.
  entries_.emplace(std::move(key), e);
  return e.tex;
}

void TextCache::EndFrame() {
  ++frame_;
  for (auto it = entries_.begin(); it != entries_.end();) {
    // A label last used at frame 10 goes when frame_ reaches 131, as 121 exceeds 120.
    if (frame_ - it->second.lastUsed > kKeepFrames) {
      if (it->second.tex.texture) SDL_DestroyTexture(it->second.tex.texture);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace platform
