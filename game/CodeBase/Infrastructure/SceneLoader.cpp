/*
 * Runs one scene change at a time as a routine: cover the screen, load and activate the scene,
 * uncover it. Awake leaves the curtain fully opaque, so the first load normally skips the fade to
 * opaque. The curtain is fetched again after each wait because it may be gone by then, and the
 * load itself works without one.
 */
#include "CodeBase/Infrastructure/SceneLoader.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

namespace CodeBase {

namespace {
float RealDelta() { return static_cast<float>(engine::Engine::Current().Frame().realDelta); }
float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
}  // namespace

void SceneLoader::Awake() {
  engine::MarkPersistent(&Owner());
  if (engine::ui::CanvasGroup* curtain = Curtain()) {
    engine::MarkPersistent(&curtain->Owner());
    curtain->SetAlpha(1);
    curtain->Owner().SetActive(true);
  }
}

void SceneLoader::LoadGameplay() { Load(_gameplay); }

void SceneLoader::LoadForest() { Load(_forest); }

void SceneLoader::Load(const std::string& scene) {
  if (!IsActiveAndEnabled()) return;
  // The curtain blocks input during a load, so a second request is a bug elsewhere; two
  // routines would fight over the curtain and the second load would fail anyway.
  if (IsLoading()) {
    engine::Log::Warning("Scene load of '" + scene + "' refused: another load is running");
    return;
  }
  routine_ = StartRoutine(LoadSceneRoutine(scene));
}

// Takes the name by value: the routine lives on after Load returns, and a reference could dangle.
engine::Routine SceneLoader::LoadSceneRoutine(std::string scene) {
  if (preDelaySeconds > 0 && !_loaded) co_await engine::WaitSeconds(preDelaySeconds, engine::TimeDomain::Real);
  // Set before the load is tried, so a failed first load uses up the delay too.
  _loaded = true;

  if (engine::ui::CanvasGroup* curtain = Curtain()) {
    curtain->Owner().SetActive(true);
    curtain->blocksRaycasts = true;
    curtain->interactable = false;
    if (curtain->Alpha() < 1 && fadeOutSeconds > 0) {
      const float start = curtain->Alpha();
      float t = 0;
      while (t < fadeOutSeconds) {
        t += RealDelta();
        // Fades from the present alpha to avoid a jump: from 0.4, halfway through, it is 0.4 + 0.6
        // * 0.5 = 0.7.
        if (Curtain()) Curtain()->SetAlpha(start + (1 - start) * Clamp01(t / fadeOutSeconds));
        co_await engine::NextFrame();
      }
    }
    if (Curtain()) Curtain()->SetAlpha(1);
  }

  auto op = engine::Engine::Current().Scenes().LoadSceneAsync(scene);
  // A failure still falls through to the fade below, so the player gets the current scene back.
  if (op->Failed()) {
    engine::Log::Error("Scene '" + scene + "' could not be loaded; staying in the current scene");
  } else {
    while (!op->IsLoaded()) co_await engine::NextFrame();
    co_await engine::Wait(op->Activate());
    co_await engine::NextFrame();
  }

  if (Curtain() && fadeOutSeconds > 0) {
    float t = 0;
    while (t < fadeOutSeconds) {
      t += RealDelta();
      if (Curtain()) Curtain()->SetAlpha(1 - Clamp01(t / fadeOutSeconds));
      co_await engine::NextFrame();
    }
  }
  // Also reached when fadeOutSeconds is 0 and the fade was skipped; this is what lets input
  // through again.
  if (engine::ui::CanvasGroup* curtain = Curtain()) {
    curtain->SetAlpha(0);
    curtain->blocksRaycasts = false;
    curtain->Owner().SetActive(false);
  }
}

}  // namespace CodeBase
