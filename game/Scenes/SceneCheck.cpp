/*
 * Turns a missing reference into a warning line and, when an engine is running, adds it to the
 * scenes' count.
 */
#include "Scenes/SceneCheck.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

namespace Scenes {

void SceneCheck::Missing(std::string_view objectPath, std::string_view field, std::string_view detail) const {
  std::string line = "Scene " + scene_ + ": " + std::string(objectPath) + ": " + std::string(field) + " is missing";
  if (!detail.empty()) line += ": " + std::string(detail);
  engine::Log::Warning(line);
  // Without a current engine the warning is still logged, but nothing is counted.
  if (engine::Engine::HasCurrent()) engine::Engine::Current().Scenes().CountMissingReference();
}

void SceneCheck::Missing(const engine::GameObject& obj, std::string_view field, std::string_view detail) const {
  Missing(PathOf(obj), field, detail);
}

std::string SceneCheck::PathOf(const engine::GameObject& obj) {
  std::string path = obj.Name();
  // Walks up to the root, putting each parent's name in front; an object without a parent yields
  // just its name.
  for (const engine::GameObject* p = obj.Parent(); p; p = p->Parent()) path = p->Name() + "/" + path;
  return path;
}

}  // namespace Scenes
