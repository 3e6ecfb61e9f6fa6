// The real game under a virtual X display: it opens its window, draws, and quits cleanly when
// the window manager's close message arrives (what the close button sends).
#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <dlfcn.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>

#include "Subprocess.h"

namespace {

namespace fs = std::filesystem;

std::string FindOnPath(const char* name) {
  const char* path = std::getenv("PATH");
  std::string all = path ? path : "/usr/bin:/bin";
  std::size_t start = 0;
  while (start <= all.size()) {
    std::size_t end = all.find(':', start);
    if (end == std::string::npos) end = all.size();
    fs::path candidate = fs::path(all.substr(start, end - start)) / name;
    if (::access(candidate.c_str(), X_OK) == 0) return candidate.string();
    start = end + 1;
  }
  return {};
}

// The few Xlib calls the test needs, loaded at run time so the test binary does not link X11.
struct Xlib {
  void* lib = dlopen("libX11.so.6", RTLD_NOW);
  template <class F>
  F Get(const char* name) {
    return lib ? reinterpret_cast<F>(dlsym(lib, name)) : nullptr;
  }
  decltype(&XOpenDisplay) OpenDisplay = Get<decltype(&XOpenDisplay)>("XOpenDisplay");
  decltype(&XCloseDisplay) CloseDisplay = Get<decltype(&XCloseDisplay)>("XCloseDisplay");
  decltype(&XInternAtom) InternAtom = Get<decltype(&XInternAtom)>("XInternAtom");
  decltype(&XQueryTree) QueryTree = Get<decltype(&XQueryTree)>("XQueryTree");
  decltype(&XFetchName) FetchName = Get<decltype(&XFetchName)>("XFetchName");
  decltype(&XSendEvent) SendEvent = Get<decltype(&XSendEvent)>("XSendEvent");
  decltype(&XFlush) Flush = Get<decltype(&XFlush)>("XFlush");
  decltype(&XFree) Free = Get<decltype(&XFree)>("XFree");
  bool Ok() const { return lib && OpenDisplay && SendEvent && QueryTree && FetchName; }
  ~Xlib() {
    if (lib) dlclose(lib);
  }

  Window FindNamed(Display* d, Window w, const char* name) {
    char* got = nullptr;
    if (FetchName(d, w, &got) && got) {
      bool match = std::strcmp(got, name) == 0;
      Free(got);
      if (match) return w;
    }
    Window root, parent, *children = nullptr;
    unsigned count = 0;
    Window found = 0;
    if (QueryTree(d, w, &root, &parent, &children, &count)) {
      for (unsigned i = 0; i < count && !found; ++i) found = FindNamed(d, children[i], name);
      if (children) Free(children);
    }
    return found;
  }
};

TEST(Window, TheGameOpensAWindowAndQuitsFromTheCloseButton) {
  const std::string xvfb = FindOnPath("Xvfb");
  if (xvfb.empty()) GTEST_SKIP() << "Xvfb is not installed";
  Xlib x;
  if (!x.Ok()) GTEST_SKIP() << "libX11 is not available";

  // Xvfb picks a free display itself and writes its number once it accepts clients.
  testsupport::Subprocess server({xvfb, "-displayfd", "1", "-screen", "0", "800x1200x24", "-nolisten", "tcp"}, "");
  ASSERT_TRUE(server.Started());
  ASSERT_TRUE(server.ReadOutUntil("\n")) << server.Err();
  const std::string display = ":" + server.Out().substr(0, server.Out().find('\n'));

  const fs::path dataDir = fs::temp_directory_path() / ("blogger-window-" + std::to_string(::getpid()));
  // Under the sanitizers, the X and session bus libraries SDL loads and unloads keep a few
  // buffers to the end of the process; those are the system's, so leak checks stay with the
  // headless tests, while memory errors are still caught here.
  // A session bus address that is not there: without one, the bus library launches a bus of
  // its own by forking the game after SDL's threads have started, and under the sanitizers that
  // child can hang before it runs anything (the game goes on without a bus either way).
  testsupport::Subprocess game({BLOGGER_BINARY, "--log-level", "debug", "--data-dir", dataDir.string()}, "",
                               {"DISPLAY=" + display, "SDL_AUDIODRIVER=dummy", "ASAN_OPTIONS=detect_leaks=0:abort_on_error=1",
                                "DBUS_SESSION_BUS_ADDRESS=unix:path=" + (dataDir / "no-session-bus").string()});
  ASSERT_TRUE(game.Started());
  ASSERT_TRUE(game.ReadErrUntil("First frame presented")) << game.Err();

  Display* d = x.OpenDisplay(display.c_str());
  ASSERT_NE(d, nullptr);
  Window w = x.FindNamed(d, DefaultRootWindow(d), "Blogger");
  ASSERT_NE(w, 0u) << "no window named Blogger";
  XEvent close{};
  close.xclient.type = ClientMessage;
  close.xclient.window = w;
  close.xclient.message_type = x.InternAtom(d, "WM_PROTOCOLS", False);
  close.xclient.format = 32;
  close.xclient.data.l[0] = static_cast<long>(x.InternAtom(d, "WM_DELETE_WINDOW", False));
  close.xclient.data.l[1] = CurrentTime;
  x.SendEvent(d, w, False, NoEventMask, &close);
  x.Flush(d);

  EXPECT_EQ(game.Wait(), 0) << game.Err();
  EXPECT_EQ(game.Err().find("[error]"), std::string::npos) << game.Err();
  x.CloseDisplay(d);
  server.Terminate();
  server.Wait();
  fs::remove_all(dataDir);
}

}  // namespace
