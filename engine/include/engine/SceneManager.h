#pragma once
// Scenes by name: assembly functions that build a scene's objects. Loads are single-mode:
// everything not persistent goes, then the new scene is assembled and woken.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/Routine.h"

namespace engine {

class SceneLoadOperation : public AsyncOperation {
 public:
  bool IsDone() const override { return done_; }
  bool IsLoaded() const { return loaded_ || failed_; }  // ready for Activate (or failed)
  bool Failed() const { return failed_; }
  float Progress() const { return done_ ? 1.0f : (loaded_ ? 0.9f : 0.0f); }
  const std::string& SceneName() const { return scene_; }
  // Lets the swap run in Phase::EndOfFrame once loaded; returns this operation to wait on.
  std::shared_ptr<SceneLoadOperation> Activate();

 private:
  friend class SceneManager;
  std::string scene_;
  bool loaded_ = false, activationAllowed_ = false, done_ = false, failed_ = false;
  std::uint64_t requestFrame_ = 0;
  std::weak_ptr<SceneLoadOperation> self_;
};

class SceneManager {
 public:
  using Assembly = std::function<void()>;  // creates the scene's root objects

  void Register(std::string name, Assembly assembly);
  bool Has(const std::string& name) const;
  const std::string& ActiveScene() const { return active_; }

  // Assembles and wakes a scene at once, before the first frame.
  bool LoadImmediately(const std::string& name);
  std::shared_ptr<SceneLoadOperation> LoadSceneAsync(const std::string& name);
  // Builds every registered scene once without waking it, then throws it away; assembly
  // functions log each missing reference. Returns the number of scenes checked.
  int AssembleAllForCheck();
  // Assembly functions count here each reference they could not set, as they log it.
  void CountMissingReference() { ++missingReferences_; }
  int MissingReferences() const { return missingReferences_; }

  void EndOfFrame(std::uint64_t frame);  // Phase::EndOfFrame: loads become ready, activations swap

 private:
  void Swap(const std::string& name);
  std::map<std::string, Assembly> scenes_;
  std::string active_;
  std::shared_ptr<SceneLoadOperation> pending_;
  int missingReferences_ = 0;
};

}  // namespace engine
