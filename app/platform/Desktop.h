#pragma once
// The desktop front end: SDL video, the window and its renderer, the draw list renderer, window
// and pointer events, the frame loop and the script harness's host.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/Engine.h"
#include "engine/render/DrawList.h"
#include "engine/ui/PointerInput.h"
#include "platform/CommandLine.h"
#include "platform/FramePacer.h"
#include "platform/PauseTracker.h"
#include "platform/ScriptHost.h"

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;

namespace platform {

// The folder every asset is read from: BLOGGER_ASSETS_DIR, else the source tree's assets/.
std::string AssetsDir();

class DrawListRenderer;
class SpriteCache;
class TextCache;

class Desktop final : public ScriptHost {
 public:
  static constexpr int kDefaultWidth = 540, kDefaultHeight = 960;

  explicit Desktop(CommandLine commandLine);
  ~Desktop() override;
  Desktop(const Desktop&) = delete;
  Desktop& operator=(const Desktop&) = delete;

  // SDL, the window, renderer and fonts, and the data directory. False with a message on failure
  // (exit code 1).
  bool Open(std::string& error);
  // A steady clock, or a manual one stepped by the fixed step.
  engine::Engine::Options EngineOptions() const;
  // Gives the engine the run's options and random seed, its sprite list and locales (the first
  // one selected, localisation started), and installs the renderer and the pointer input. False
  // with a message when the sprite list or the locales have errors (exit code 1).
  bool Attach(engine::Engine& engine, std::string& error);
  // The interactive loop or the script; then pause(true) once unless paused and the engine's
  // shutdown. Returns the exit code.
  int Run();

  // ScriptHost
  void RunFrame() override;
  bool Paused() const override;
  bool QuitRequested() const override { return quit_; }
  void Pointer(engine::ui::PointerEventType type, engine::Vec2 screen) override;
  void SetPaused(bool paused) override;
  bool Screenshot(const std::string& file, std::string& error) override;

  const CommandLine& Options() const { return commandLine_; }
  // Frames rasterised and presented so far (benchmarks, tests); headless, only the first.
  std::uint64_t PresentedFrames() const { return presented_; }

 private:
  void PumpEvents();
  void HandleEvent(const SDL_Event& e);
  void Render();
  engine::Vec2 WindowSize() const;

  CommandLine commandLine_;
  engine::Engine* engine_ = nullptr;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  bool sdlStarted_ = false, ttfStarted_ = false, imgStarted_ = false;
  std::unique_ptr<SpriteCache> sprites_;
  std::unique_ptr<TextCache> text_;
  std::unique_ptr<DrawListRenderer> drawer_;
  engine::DrawList list_;
  engine::ui::PointerInput pointers_;
  PauseTracker pause_;
  std::map<std::int64_t, int> fingers_;  // touch fingers keep their ids; the mouse is pointer 0
  int nextFinger_ = 1;
  bool quit_ = false;
  bool hasFrame_ = false;
  bool listStale_ = false;  // list_ is an older frame's: build it before drawing it
  bool rasteriseAll_ = true;
  FramePacer pacer_{1.0 / 60.0};
  std::uint64_t presented_ = 0;
};

}  // namespace platform
