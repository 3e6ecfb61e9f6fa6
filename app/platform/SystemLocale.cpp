/*
 * Copies SDL's locale list into strings, keeping its order.
 */
#include "platform/SystemLocale.h"

#include <SDL.h>

namespace platform {

std::vector<std::string> PreferredLocales() {
  std::vector<std::string> out;
  SDL_Locale* list = SDL_GetPreferredLocales();
  if (!list) return out;
  // A null language marks the end of the array.
  for (SDL_Locale* l = list; l->language; ++l) {
    std::string code = l->language;
    if (l->country) code += std::string("-") + l->country;
    out.push_back(std::move(code));
  }
  // The caller must free the list; the strings in `out` are copies.
  SDL_free(list);
  return out;
}

}  // namespace platform
