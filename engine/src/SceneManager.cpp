/*
 * Registers scenes as assembly functions and builds them with waking held, so a whole scene exists
 * before its first root wakes. LoadImmediately adds a scene to what is there. LoadSceneAsync only
 * records a request; EndOfFrame carries it out once activation is allowed, and Swap then removes
 * the non-persistent roots first.
 */
#include "engine/SceneManager.h"

#include "engine/Engine.h"
#include "engine/Log.h"

namespace engine {

std::shared_ptr<SceneLoadOperation> SceneLoadOperation::Activate() {
  activationAllowed_ = true;
  return self_.lock();
}

void SceneManager::Register(std::string name, Assembly assembly) { scenes_[std::move(name)] = std::move(assembly); }

bool SceneManager::Has(const std::string& name) const { return scenes_.count(name) != 0; }

namespace {
std::vector<GameObject*> AssembleHeld(Engine& e, const SceneManager::Assembly& assembly) {
  // Assembly appends its roots, so those from this index on belong to the new scene.
  std::size_t before = e.Roots().size();
  e.HoldWake();
  assembly();
  e.ReleaseWake();
  std::vector<GameObject*> added;
  for (std::size_t i = before; i < e.Roots().size(); ++i) added.push_back(e.Roots()[i].get());
  return added;
}
}  // namespace

bool SceneManager::LoadImmediately(const std::string& name) {
  auto it = scenes_.find(name);
  if (it == scenes_.end()) {
    Log::Error("Scene '" + name + "' is not registered");
    return false;
  }
  Engine& e = Engine::Current();
  active_ = name;
  for (GameObject* root : AssembleHeld(e, it->second)) e.Wake(*root);
  return true;
}

std::shared_ptr<SceneLoadOperation> SceneManager::LoadSceneAsync(const std::string& name) {
  auto op = std::make_shared<SceneLoadOperation>();
  op->self_ = op;
  op->scene_ = name;
  if (!Has(name)) {
    op->failed_ = true;
    op->done_ = true;
    return op;
  }
  // One load can be pending at a time, and one that waits for Activate keeps refusing others until
  // it is swapped in.
  if (pending_ && !pending_->done_) {
    Log::Warning("Scene load of '" + name + "' refused: '" + pending_->scene_ + "' is still loading");
    op->failed_ = true;
    op->done_ = true;
    return op;
  }
  op->requestFrame_ = Engine::Current().Frame().frame;
  pending_ = op;
  return op;
}

int SceneManager::AssembleAllForCheck() {
  Engine& e = Engine::Current();
  int n = 0;
  for (auto& [name, assembly] : scenes_) {
    for (GameObject* root : AssembleHeld(e, assembly)) Destroy(root);
    // Clears each scene's objects before the next one is assembled.
    e.Sweep();
    e.FreeGraveyard();
    ++n;
  }
  return n;
}

void SceneManager::EndOfFrame(std::uint64_t frame) {
  if (!pending_) return;
  if (!pending_->loaded_ && frame >= pending_->requestFrame_) pending_->loaded_ = true;
  if (pending_->loaded_ && pending_->activationAllowed_) {
    // Released before the swap, so an object waking in the new scene can request another load
    // without being refused, and that request is not wiped afterwards. The local op keeps the
    // operation alive.
    auto op = pending_;
    pending_.reset();
    Swap(op->scene_);
    op->done_ = true;
  }
}

void SceneManager::Swap(const std::string& name) {
  Engine& e = Engine::Current();
  // The old scene is gone, hooks and all, before the new one wakes.
  e.DestroyNonPersistentRoots();
  e.FreeGraveyard();
  active_ = name;
  for (GameObject* root : AssembleHeld(e, scenes_[name])) e.Wake(*root);
}

}  // namespace engine
