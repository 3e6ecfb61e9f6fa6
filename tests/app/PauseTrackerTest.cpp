/*
 * Feeds hand-made SDL events through the pause tracker into a real engine and records which pause
 * calls reach a component. PauseCalls plays one sequence, with a frame after each event, and the
 * table compares the recorded list with the expected one. An empty list means the events must not
 * count as a pause at all.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "platform/PauseTracker.h"

namespace {

struct PauseRecorder : engine::Component {
  // Not owned: points at the vector local to PauseCalls, which reads it after the last frame or
  // the quit.
  std::vector<bool>* calls;
  explicit PauseRecorder(std::vector<bool>* c) : calls(c) {}
  void OnApplicationPause(bool paused) override { calls->push_back(paused); }
};

SDL_Event Window(Uint8 what) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = what;
  return e;
}

SDL_Event App(Uint32 type) {
  SDL_Event e{};
  e.type = type;
  return e;
}

// Window events, each followed by a frame, then (optionally) the quit → the pause calls.
std::vector<bool> PauseCalls(const std::vector<SDL_Event>& events, bool quit) {
  engine::Engine eng;
  std::vector<bool> calls;
  engine::GameObject::Create("Listener").AddComponent<PauseRecorder>(&calls);
  platform::PauseTracker tracker;
  eng.Step(1.0 / 60);
  for (const SDL_Event& e : events) {
    // The condition asks whether there is a change, not what it is, so a resume (false) is queued
    // too. The Step below then gives it a frame to arrive in.
    if (auto change = tracker.OnEvent(e)) eng.QueueApplicationPause(*change);
    eng.Step(1.0 / 60);
  }
  // Must come before the return, since quitting adds a pause of its own: with no events the list
  // becomes {true}. After a minimise it stays {true}, not {true, true}.
  if (quit) eng.Shutdown();
  return calls;
}

TEST(PauseTracker, WindowAndAppEventsGiveRealTransitionsOnly) {
  using V = std::vector<bool>;
  struct Case {
    const char* name;
    std::vector<SDL_Event> events;
    bool quit;
    V calls;
  };
  const Case cases[] = {
      {"launch", {Window(SDL_WINDOWEVENT_SHOWN), Window(SDL_WINDOWEVENT_EXPOSED)}, false, V{}},
      {"minimise, hide, restore",
       {Window(SDL_WINDOWEVENT_MINIMIZED), Window(SDL_WINDOWEVENT_HIDDEN), Window(SDL_WINDOWEVENT_RESTORED)}, false,
       V{true, false}},
      {"focus lost and gained", {Window(SDL_WINDOWEVENT_FOCUS_LOST), Window(SDL_WINDOWEVENT_FOCUS_GAINED)}, false, V{}},
      {"minimise, quit", {Window(SDL_WINDOWEVENT_MINIMIZED)}, true, V{true}},
      {"quit", {}, true, V{true}},
      {"background, foreground", {App(SDL_APP_WILLENTERBACKGROUND), App(SDL_APP_DIDENTERBACKGROUND),
                                  App(SDL_APP_WILLENTERFOREGROUND), App(SDL_APP_DIDENTERFOREGROUND)},
       false, V{true, false}},
  };
  for (const Case& c : cases) EXPECT_EQ(PauseCalls(c.events, c.quit), c.calls) << c.name;
}

}  // namespace
