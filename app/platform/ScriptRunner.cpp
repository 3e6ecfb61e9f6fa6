/*
 * Runs a script's commands in order through Execute, which gives an empty string or a reason, and
 * stops at the first reason. Game time moves only through host_.RunFrame, and a paused host runs
 * no frame, so the loops that wait also test Paused and QuitRequested or they would never end. Tap
 * and drag points go through ReferenceToScreen, while Click takes its point from the object's
 * corners and then shares Tap.
 */
#include "platform/ScriptRunner.h"

#include <cstdio>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/PointerInput.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace platform {

namespace {
using Kind = ScriptCommand::Kind;
using engine::ui::PointerEventType;
constexpr double kTimeEpsilon = 1e-9;  // sums of frame deltas may fall a hair short of a wait
}  // namespace

engine::Vec2 ScriptRunner::ReferenceToScreen(engine::Vec2 reference) {
  // With an area starting at x = 100 and a scale of 0.5, reference x = 200 lands at 100 + 200 *
  // 0.5 = 200.
  const engine::ui::Letterbox box = engine::ui::Screen::CanvasArea();
  return {box.area.x + reference.x * box.scale, box.area.y + reference.y * box.scale};
}

int ScriptRunner::Run(const Script& script) {
  for (const ScriptCommand& cmd : script.commands) {
    // A closed window ends the run with 0, even with commands left.
    if (host_.QuitRequested()) return 0;
    std::string reason = Execute(cmd);
    if (!reason.empty()) {
      error_ = script.file + ":" + std::to_string(cmd.line) + ": " + reason;
      std::fprintf(stderr, "%s\n", engine::Log::Printable(error_).c_str());
      return kFailed;
    }
    if (quit_) break;
  }
  return 0;
}

void ScriptRunner::Frames(long count) {
  // Pause or quit ends the loop early, so fewer than `count` frames may run, and the caller is not
  // told.
  for (long i = 0; i < count && !host_.Paused() && !host_.QuitRequested(); ++i) host_.RunFrame();
}

void ScriptRunner::Tap(engine::Vec2 screen) {
  // Press and release each get their own frame, so the game can handle the press before the
  // release comes.
  host_.Pointer(PointerEventType::Down, screen);
  Frames(1);
  host_.Pointer(PointerEventType::Up, screen);
  Frames(1);
}

engine::GameObject* ScriptRunner::Find(const std::string& path, std::string& reason) const {
  engine::GameObject* obj = engine_.Find(path);
  if (!obj) reason = "no object at " + path;
  return obj;
}

std::string ScriptRunner::Click(const std::string& path) {
  std::string reason;
  engine::GameObject* obj = Find(path, reason);
  if (!obj) return reason;
  if (!obj->ActiveInHierarchy()) return path + " is inactive";
  auto* rect = obj->GetComponent<engine::ui::RectTransform>();
  if (!rect) return path + " is not a UI object";
  engine::GameObject* expected = engine::ui::PointerInput::PressOwnerFor(obj);
  // Without a press owner the object itself is expected, so the check at its centre still has
  // something to compare with.
  if (!expected) expected = obj;
  // The widget that takes the press decides, also when PATH names its label.
  if (auto* sel = expected->GetComponent<engine::ui::Selectable>(); sel && !sel->IsInteractable())
    return path + " is not interactable";
  engine::Vec2 centre{};
  // A quarter of each of the four corners adds up to the centre, also when the rectangle is
  // turned: x values 0, 0, 40 and 40 give 20.
  for (const engine::Vec3& c : rect->GetWorldCorners()) centre = centre + engine::Vec2{c.x, c.y} * 0.25f;
  engine::GameObject* owner = engine::ui::PointerInput::PressOwnerAt(centre);
  // Owners are compared rather than the object hit, so a button's own label lying over it does not
  // count as a cover.
  if (owner != expected) {
    engine::GameObject* hit = engine::ui::PointerInput::Raycast(centre);
    return path + " is covered" + (hit ? " by " + hit->Name() : std::string(" (nothing takes a press at its centre)"));
  }
  Tap(centre);
  return {};
}

std::string ScriptRunner::Execute(const ScriptCommand& cmd) {
  const auto& n = cmd.numbers;
  switch (cmd.kind) {
    case Kind::Wait: {
      const double start = engine_.Frame().realNow;
      // Adding 0.1 ten times gives 0.9999999999999999; the epsilon lets that end a wait of 1
      // instead of costing one more frame. A wait of 0 runs no frame.
      while (!host_.Paused() && !host_.QuitRequested() && engine_.Frame().realNow - start + kTimeEpsilon < n[0])
        host_.RunFrame();
      return {};
    }
    case Kind::Frames: Frames(static_cast<long>(n[0])); return {};
    case Kind::Tap: Tap(ReferenceToScreen({static_cast<float>(n[0]), static_cast<float>(n[1])})); return {};
    case Kind::Click: return Click(cmd.path);
    case Kind::Drag: {
      const engine::Vec2 from = ReferenceToScreen({static_cast<float>(n[0]), static_cast<float>(n[1])});
      const engine::Vec2 to = ReferenceToScreen({static_cast<float>(n[2]), static_cast<float>(n[3])});
      host_.Pointer(PointerEventType::Down, from);
      Frames(1);
      const double start = engine_.Frame().realNow;
      for (;;) {
        // Leaving here still sends the Up below, so a drag cut short does not leave the pointer
        // held down.
        if (host_.Paused() || host_.QuitRequested()) break;
        const double elapsed = engine_.Frame().realNow - start;
        // A duration of 0 gives t = 1 at once and avoids the division. With 2 seconds and 0.5
        // elapsed, t is about 0.25, a quarter of the way.
        const double t = n[4] <= 0 ? 1.0 : std::min(1.0, (elapsed + kTimeEpsilon) / n[4]);
        const float ft = static_cast<float>(t);
        host_.Pointer(PointerEventType::Move, from + (to - from) * ft);
        Frames(1);
        // Tested after the frame, so the game sees the pointer at the end point before the
        // release.
        if (t >= 1.0) break;
      }
      host_.Pointer(PointerEventType::Up, to);
      Frames(1);
      return {};
    }
    case Kind::Pause:
    case Kind::Resume:
      host_.SetPaused(cmd.kind == Kind::Pause);
      // The change reaches the game in the next frame; after a pause that is the last one.
      host_.RunFrame();
      return {};
    case Kind::Screenshot: {
      std::string reason;
      if (!host_.Screenshot(cmd.path, reason)) return reason;
      return {};
    }
    case Kind::ExpectText: {
      std::string reason;
      engine::GameObject* obj = Find(cmd.path, reason);
      if (!obj) return reason;
      auto* text = obj->GetComponent<engine::ui::Text>();
      // PATH may name a widget whose label is a child object.
      if (!text) text = obj->GetComponentInChildren<engine::ui::Text>(true);
      if (!text) return cmd.path + " has no text";
      if (text->text != cmd.text) return "expected text \"" + cmd.text + "\", found \"" + text->text + "\"";
      return {};
    }
    case Kind::ExpectActive: {
      std::string reason;
      engine::GameObject* obj = Find(cmd.path, reason);
      if (!obj) return reason;
      if (obj->ActiveInHierarchy() != cmd.flag)
        return cmd.path + (cmd.flag ? " is inactive, expected active" : " is active, expected inactive");
      return {};
    }
    // Only sets the flag; Run leaves its loop after this command and gives 0.
    case Kind::Quit: quit_ = true; return {};
  }
  return {};
}

}  // namespace platform
