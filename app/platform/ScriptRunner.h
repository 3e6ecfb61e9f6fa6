#pragma once
// Runs a harness script against the running game. A failed command prints "FILE:LINE: reason"
// to stderr and the run ends with exit code 3; a finished script or `quit` gives 0.
#include <string>

#include "platform/Script.h"
#include "platform/ScriptHost.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace platform {

class ScriptRunner {
 public:
  static constexpr int kFailed = 3;

  ScriptRunner(engine::Engine& engine, ScriptHost& host) : engine_(engine), host_(host) {}
  // Exit code: 0 when every command held, kFailed at the first that did not.
  int Run(const Script& script);
  const std::string& LastError() const { return error_; }

  // Reference canvas pixels (y up) → window pixels, through the letterbox.
  static engine::Vec2 ReferenceToScreen(engine::Vec2 reference);

 private:
  // Empty when the command held, else the reason.
  std::string Execute(const ScriptCommand& cmd);
  std::string Click(const std::string& path);
  void Tap(engine::Vec2 screen);
  void Frames(long count);
  engine::GameObject* Find(const std::string& path, std::string& reason) const;

  engine::Engine& engine_;
  ScriptHost& host_;
  std::string error_;
  bool quit_ = false;
};

}  // namespace platform
