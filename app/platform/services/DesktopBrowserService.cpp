/*
 * Hands a link to SDL, or only logs it in a headless run, which still counts as success for the
 * caller.
 */
#include "platform/services/DesktopBrowserService.h"

#include <SDL.h>

#include "engine/Log.h"

namespace platform {

bool DesktopBrowserService::OpenWebLink(const std::string& link) {
  if (headless_) {
    engine::Log::Debug("Browser: headless, not opened: " + link);
    return true;
  }
  // SDL returns 0 for success.
  if (SDL_OpenURL(link.c_str()) != 0) {
    engine::Log::Warning(std::string("Browser: the link could not be opened: ") + SDL_GetError());
    return false;
  }
  engine::Log::Debug("Browser: opened " + link);
  return true;
}

}  // namespace platform
