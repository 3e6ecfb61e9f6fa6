#pragma once
// What the script runner needs from the front end: frames, pointer events, pause changes and
// the last rendered frame. The desktop implements it; a test may fake it.
#include <string>

#include "engine/Math.h"
#include "engine/ui/PointerInput.h"

namespace platform {

class ScriptHost {
 public:
  virtual ~ScriptHost() = default;
  // One engine frame, after the window's events; nothing while the application is paused.
  virtual void RunFrame() = 0;
  virtual bool Paused() const = 0;
  // The window was closed (or the system asked to quit).
  virtual bool QuitRequested() const = 0;
  virtual void Pointer(engine::ui::PointerEventType type, engine::Vec2 screen) = 0;
  // A pause transition as the window would give it; repeats change nothing.
  virtual void SetPaused(bool paused) = 0;
  // Writes the last rendered frame as PNG; false with a reason.
  virtual bool Screenshot(const std::string& file, std::string& error) = 0;
};

}  // namespace platform
