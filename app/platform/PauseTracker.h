#pragma once
// Turns window and application events into pause changes: minimised, hidden or sent to the
// background pauses; restored, shown or brought to the foreground resumes. Only real changes
// count, so the window's first "shown" at launch and focus changes give nothing.
#include <optional>

union SDL_Event;

namespace platform {

class PauseTracker {
 public:
  // The new pause state when `event` changes it.
  std::optional<bool> OnEvent(const SDL_Event& event);
  // For the harness's pause and resume commands.
  std::optional<bool> Set(bool paused);
  bool Paused() const { return paused_; }

 private:
  bool paused_ = false;
};

}  // namespace platform
