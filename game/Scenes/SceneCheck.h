#pragma once
// How a scene's assembly reports a reference it could not set, in one form: the scene, the
// object path from its root and the field, then what the game does without it.
//   Scene Startup: Bootstrap/AudioPooler: clips is missing: no Audio/AudioPoolerData asset is loaded
// Each report is a warning and is counted with the engine's scenes, so the start-up check that
// assembles every scene can tell that none is missing anything.
#include <string>
#include <string_view>

namespace engine {
class GameObject;
}

namespace Scenes {

class SceneCheck {
 public:
  explicit SceneCheck(std::string scene) : scene_(std::move(scene)) {}

  const std::string& Scene() const { return scene_; }

  void Missing(std::string_view objectPath, std::string_view field, std::string_view detail = {}) const;
  void Missing(const engine::GameObject& obj, std::string_view field, std::string_view detail = {}) const;
  // Reports `field` of `obj` as missing when `value` is empty (null, unset); gives whether it is set.
  template <class T>
  bool Require(const T& value, const engine::GameObject& obj, std::string_view field, std::string_view detail = {}) const {
    if (value) return true;
    Missing(obj, field, detail);
    return false;
  }

  // "Root/Child/Object": the names from the object's root down to it.
  static std::string PathOf(const engine::GameObject& obj);

 private:
  std::string scene_;
};

}  // namespace Scenes
