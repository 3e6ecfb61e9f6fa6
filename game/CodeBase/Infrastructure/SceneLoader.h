#pragma once
// Swaps the whole content scene (home or forest) behind a full-screen curtain. Everything runs
// in real time, so a stopped game clock neither slows nor stops a load. The loader and its
// curtain survive every scene change they cause.
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/CanvasGroup.h"

namespace CodeBase {

class SceneLoader : public engine::Component {
 public:
  std::string _gameplay;  // the home scene
  std::string _forest;    // the forest scene
  engine::Ref<engine::ui::CanvasGroup> _curtain;
  float preDelaySeconds = 0.5f;  // before the first load only
  float fadeOutSeconds = 0.25f;  // each curtain fade, in and out

  // Covers the start-up scene from its first frame.
  void Awake() override;

  // Start the load behind the curtain when this loader is live; otherwise nothing, silently.
  void LoadGameplay();
  void LoadForest();

  bool IsLoading() const { return routine_.IsRunning(); }

 private:
  void Load(const std::string& scene);
  engine::Routine LoadSceneRoutine(std::string scene);
  engine::ui::CanvasGroup* Curtain() const { return _curtain.Get(); }

  bool _loaded = false;
  engine::RoutineHandle routine_;
};

}  // namespace CodeBase
