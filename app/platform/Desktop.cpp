#include "platform/Desktop.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <thread>

#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/RunContext.h"
#include "engine/localisation/Localization.h"
#include "engine/ui/DrawBuilder.h"
#include "engine/ui/Screen.h"
#include "engine/ui/SpriteRegistry.h"
#include "platform/DrawListRenderer.h"
#include "platform/Script.h"
#include "platform/ScriptRunner.h"
#include "platform/SpriteCache.h"
#include "platform/SystemLocale.h"
#include "platform/TextCache.h"

namespace platform {

namespace {

constexpr const char* kNoSuchDirectory = "no such directory";

// Empty when `dir` is a directory that can be looked into, else why not. Never throws: a name
// too long, a loop of links or a folder the user may not enter is a message, not an abort.
std::string DirectoryProblem(const std::string& dir) {
  std::error_code ec;
  const std::filesystem::file_status status = std::filesystem::status(dir, ec);
  if (status.type() == std::filesystem::file_type::not_found) return kNoSuchDirectory;
  if (ec) return ec.message();
  if (!std::filesystem::is_directory(status)) return "not a directory";
  return {};
}

}  // namespace

std::string AssetsDir() {
  if (const char* dir = std::getenv("BLOGGER_ASSETS_DIR"); dir && *dir) return dir;
  return BLOGGER_ASSETS_DIR;
}

Desktop::Desktop(CommandLine commandLine) : commandLine_(std::move(commandLine)) {}

Desktop::~Desktop() {
  pointers_.Uninstall();
  drawer_.reset();
  text_.reset();
  sprites_.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  if (ttfStarted_) TTF_Quit();
  if (imgStarted_) IMG_Quit();
  if (!sdlStarted_) return;
  // An audio device released for the exit stays open: SDL_Quit would close it and wait for
  // its last buffers to play out. Only what this desktop started is shut down then.
  if (SDL_WasInit(SDL_INIT_AUDIO) != 0) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  else SDL_Quit();
}

bool Desktop::Open(std::string& error) {
  engine::AppOptions& app = commandLine_.app;
  if (app.headless) {
    SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
    const char* audio = std::getenv("SDL_AUDIODRIVER");
    if (!audio || !*audio) SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
  }
  // Touch is mapped by itself; SDL's copies of it as mouse events would press twice.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    error = std::string("SDL cannot start its video: ") + SDL_GetError();
    return false;
  }
  sdlStarted_ = true;
  if (TTF_Init() != 0) {
    error = std::string("SDL_ttf cannot start: ") + TTF_GetError();
    return false;
  }
  ttfStarted_ = true;
  IMG_Init(IMG_INIT_PNG);
  imgStarted_ = true;

  if (!commandLine_.dataDirGiven) {
    char* pref = SDL_GetPrefPath("Blogger", "blogger");
    if (!pref) {
      error = std::string("no folder for the game's data (use --data-dir): ") + SDL_GetError();
      return false;
    }
    app.dataDir = pref;
    SDL_free(pref);
  }
  std::error_code ec;
  std::filesystem::create_directories(app.dataDir, ec);
  if (std::string problem = DirectoryProblem(app.dataDir); !problem.empty()) {
    // When nothing is there, the failed creation says why.
    if (ec && problem == kNoSuchDirectory) problem = ec.message();
    error = "the data directory " + app.dataDir + " cannot be used: " + problem;
    return false;
  }
  app.assetsDir = AssetsDir();
  if (std::string problem = DirectoryProblem(app.assetsDir); !problem.empty()) {
    error = "the assets folder " + app.assetsDir + " cannot be used: " + problem;
    return false;
  }

  window_ = SDL_CreateWindow("Blogger", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kDefaultWidth, kDefaultHeight,
                             SDL_WINDOW_RESIZABLE | SDL_WINDOW_SHOWN);
  if (!window_) {
    error = std::string("the window cannot be opened: ") + SDL_GetError();
    return false;
  }
  if (!app.headless) {
    // A fixed step runs at full speed, so it does not wait for the display.
    Uint32 flags = SDL_RENDERER_ACCELERATED;
    if (app.realTime) flags |= SDL_RENDERER_PRESENTVSYNC;
    renderer_ = SDL_CreateRenderer(window_, -1, flags);
  }
  if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer_) {
    error = std::string("no renderer: ") + SDL_GetError();
    return false;
  }
  SDL_RendererInfo info;
  bool keepFrame = false;
  std::uint32_t opaqueFormat = 0;
  if (SDL_GetRendererInfo(renderer_, &info) == 0) {
    engine::Log::Debug(std::string("Renderer ") + info.name);
    // The software renderer draws into the window's surface, which keeps its pixels from one
    // frame to the next: a frame draws again only what changed, opaque sprites come in the
    // surface's format, and the sprites keep their texels for the triangles drawn straight
    // into that surface.
    keepFrame = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    if (keepFrame)
      if (const SDL_Surface* surface = SDL_GetWindowSurface(window_)) opaqueFormat = surface->format->format;
  }
  // Nobody sees a headless frame: only the first one (which proves the renderer works) and the
  // ones a screenshot reads are rasterised, unless every frame is asked for.
  const char* every = std::getenv("BLOGGER_DRAW_EVERY_FRAME");
  rasteriseAll_ = !app.headless || (every && std::string(every) == "1");

  text_ = std::make_unique<TextCache>(renderer_, TextCache::DefaultFontDir());
  if (!text_->Check(error)) return false;
  sprites_ = std::make_unique<SpriteCache>(renderer_, opaqueFormat, keepFrame);
  drawer_ = std::make_unique<DrawListRenderer>(renderer_, *sprites_, *text_, keepFrame);
  return true;
}

engine::Engine::Options Desktop::EngineOptions() const {
  engine::Engine::Options o;
  if (commandLine_.app.realTime) o.timeSource = std::make_shared<engine::SteadyTimeSource>();
  o.nominalStep = commandLine_.app.realTime ? 1.0 / 60.0 : commandLine_.app.fixedStep;
  return o;
}

bool Desktop::Attach(engine::Engine& engine, std::string& error) {
  const engine::AppOptions& app = commandLine_.app;
  engine::RunContext& run = engine.Context();
  run.options = app;
  if (app.seed) {
    run.random.Seed(*app.seed);
  } else {
    std::random_device device;
    const std::uint64_t seed = (static_cast<std::uint64_t>(device()) << 32) ^ device();
    run.random.Seed(seed);
    engine::Log::Debug("Random seed " + std::to_string(seed));
  }

  // An assets folder without a sprite list (a test's locales, say) draws without sprites; the
  // game itself stops at its data load when the list is missing.
  const std::string spritesDir = app.assetsDir + "/sprites";
  std::error_code listEc;
  const auto listStatus = std::filesystem::symlink_status(spritesDir + "/sprites.json", listEc);
  if (listStatus.type() != std::filesystem::file_type::not_found && !run.sprites.LoadDirectory(spritesDir)) {
    error = "the sprite list in " + spritesDir + " has errors (see above)";
    return false;
  }
  std::vector<std::string> errors;
  engine::Localization& loc = run.ActiveLocalization();
  if (!loc.LoadDirectory(app.assetsDir + "/locales", &errors)) {
    for (const std::string& e : errors) engine::Log::Error(e);
    error = "the locales have errors (see above)";
    return false;
  }
  loc.SetSelectedLocale(loc.ChooseInitialLocale(app.locale, PreferredLocales()));

  engine_ = &engine;
  pointers_.Install(engine);
  engine.SetRenderer([this] { Render(); });
  // Hit tests and the harness's reference coordinates need the window's size before the first
  // frame is drawn, else a press in frame 1 and its release later land on different canvases.
  engine::ui::Screen::SetSize(WindowSize());
  loc.InitializationOperation();
  return true;
}

engine::Vec2 Desktop::WindowSize() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return {static_cast<float>(w), static_cast<float>(h)};
}

void Desktop::Render() {
  hasFrame_ = true;
  if (!rasteriseAll_ && presented_ > 0) {
    // Building the list only reads the game, and nothing runs between this last phase of the
    // frame and a screenshot before the next frame, so the list is built when a screenshot
    // asks for it and is this frame's. The screen size is set as building it would.
    engine::ui::Screen::SetSize(WindowSize());
    listStale_ = true;
    return;
  }
  engine::ui::BuildDrawList(*engine_, WindowSize(), list_);
  listStale_ = false;
  drawer_->Render(list_);
  SDL_RenderPresent(renderer_);
  if (++presented_ == 1) engine::Log::Debug("First frame presented");
}

void Desktop::Pointer(engine::ui::PointerEventType type, engine::Vec2 screen) {
  pointers_.Enqueue({type, screen, 0});
}

void Desktop::SetPaused(bool paused) {
  if (auto change = pause_.Set(paused)) engine_->QueueApplicationPause(*change);
}

bool Desktop::Paused() const { return pause_.Paused() && engine_->IsPaused(); }

void Desktop::HandleEvent(const SDL_Event& e) {
  if (auto change = pause_.OnEvent(e)) {
    engine_->QueueApplicationPause(*change);
    return;
  }
  const engine::Vec2 size = WindowSize();
  auto toScreen = [&](float x, float y) { return engine::Vec2{x + 0.5f, size.y - y - 0.5f}; };
  switch (e.type) {
    case SDL_QUIT: quit_ = true; break;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_CLOSE) quit_ = true;
      switch (e.window.event) {
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_RESIZED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED:
          // What the window holds may no longer be the last frame drawn.
          if (drawer_) drawer_->Forget();
          break;
        default: break;
      }
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID)
        pointers_.Down(toScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y)), 0);
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID)
        pointers_.Up(toScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y)), 0);
      break;
    case SDL_MOUSEMOTION:
      if ((e.motion.state & SDL_BUTTON_LMASK) && e.motion.which != SDL_TOUCH_MOUSEID)
        pointers_.Move(toScreen(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)), 0);
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // Finger positions are fractions of the window.
      const engine::Vec2 p = toScreen(e.tfinger.x * size.x, e.tfinger.y * size.y);
      auto it = fingers_.find(e.tfinger.fingerId);
      if (e.type == SDL_FINGERDOWN) {
        if (it == fingers_.end()) it = fingers_.emplace(e.tfinger.fingerId, nextFinger_++).first;
        pointers_.Down(p, it->second);
      } else if (it != fingers_.end()) {
        if (e.type == SDL_FINGERMOTION) {
          pointers_.Move(p, it->second);
        } else {
          pointers_.Up(p, it->second);
          fingers_.erase(it);
        }
      }
      break;
    }
    default: break;
  }
}

void Desktop::PumpEvents() {
  SDL_Event e;
  while (SDL_PollEvent(&e)) HandleEvent(e);
  // A resize reaches this frame's hit tests, not only its drawing.
  engine::ui::Screen::SetSize(WindowSize());
}

void Desktop::RunFrame() {
  PumpEvents();
  if (quit_ || Paused()) return;
  if (!commandLine_.app.realTime) {
    engine_->Step(commandLine_.app.fixedStep);
    return;
  }
  // A renderer may claim vsync and not wait (the software one on a dummy driver does): the
  // pacer sleeps only as far as the present has not already waited.
  const auto seconds = [] {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
  };
  if (const double delay = pacer_.Delay(seconds()); delay > 0)
    std::this_thread::sleep_for(std::chrono::duration<double>(delay));
  engine_->RunFrame();
}

bool Desktop::Screenshot(const std::string& file, std::string& error) {
  if (!hasFrame_) {
    error = "no frame has been rendered yet";
    return false;
  }
  // The presented buffer is gone (headless, the frame may never have been rasterised); drawing
  // the last frame's list gives that frame's pixels.
  if (listStale_) {
    engine::ui::BuildDrawList(*engine_, WindowSize(), list_);
    listStale_ = false;
  }
  drawer_->Render(list_);
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  if (!surface) {
    error = std::string("no memory for the screenshot: ") + SDL_GetError();
    return false;
  }
  bool ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, surface->pixels, surface->pitch) == 0;
  if (!ok) error = std::string("the frame cannot be read: ") + SDL_GetError();
  if (ok && IMG_SavePNG(surface, file.c_str()) != 0) {
    error = "cannot write " + file + ": " + IMG_GetError();
    ok = false;
  }
  SDL_FreeSurface(surface);
  return ok;
}

int Desktop::Run() {
  int code = 0;
  if (commandLine_.script) {
    Script script;
    std::string error;
    bool unreadable = false;
    if (!LoadScript(*commandLine_.script, script, error, unreadable)) {
      std::fprintf(stderr, "%s\n", engine::Log::Printable(error).c_str());
      code = unreadable ? 2 : ScriptRunner::kFailed;
    } else {
      ScriptRunner runner(*engine_, *this);
      code = runner.Run(script);
    }
  } else {
    while (!quit_) {
      if (Paused()) {
        // No frames while paused: sleep until the window says something.
        SDL_Event e;
        if (SDL_WaitEventTimeout(&e, 250)) HandleEvent(e);
        continue;
      }
      RunFrame();
    }
  }
  engine_->Shutdown();
  pointers_.Uninstall();
  engine_->SetRenderer({});
  return code;
}

}  // namespace platform
