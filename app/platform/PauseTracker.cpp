/*
 * Maps SDL events onto a wanted pause state and passes it through Set, which gives a value only
 * when the stored state flips.
 */
#include "platform/PauseTracker.h"

#include <SDL.h>

namespace platform {

std::optional<bool> PauseTracker::Set(bool paused) {
  // If a minimised event is followed by a hidden one, the second finds paused_ already true and
  // gives nothing.
  if (paused == paused_) return std::nullopt;
  paused_ = paused;
  return paused;
}

std::optional<bool> PauseTracker::OnEvent(const SDL_Event& event) {
  switch (event.type) {
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: return Set(true);
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_MAXIMIZED: return Set(false);
        default: return std::nullopt;  // focus, enter and leave are no pause
      }
    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_DIDENTERBACKGROUND: return Set(true);
    case SDL_APP_WILLENTERFOREGROUND:
    case SDL_APP_DIDENTERFOREGROUND: return Set(false);
    default: return std::nullopt;
  }
}

}  // namespace platform
