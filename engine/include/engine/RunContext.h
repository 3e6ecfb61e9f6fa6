#pragma once
// Everything one run of the game shares: the subsystems a component reaches through the short
// static accessors (`Random::Shared()`, `Localization::Shared()`, `Tweens::Current()`...). The
// engine owns one; a new engine starts with fresh ones, and destroying the engine ends them, so
// nothing of a run outlives it and two engines made one after the other share nothing.
#include <memory>

#include "engine/AppOptions.h"
#include "engine/Math.h"
#include "engine/Random.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/audio/AudioMixer.h"
#include "engine/localisation/Localization.h"
#include "engine/persist/PreferenceStore.h"
#include "engine/render/QualitySettings.h"
#include "engine/services/Services.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Screen.h"
#include "engine/ui/SpriteRegistry.h"

namespace engine {

namespace ui {
class PointerInput;
}

struct RunContext {
  RunContext();
  ~RunContext();
  RunContext(const RunContext&) = delete;
  RunContext& operator=(const RunContext&) = delete;

  AppOptions options;
  Random random;
  Vec2 screenSize = ui::kReferenceResolution;
  int qualityLevel = QualitySettings::kMedium;
  ui::PointerInput* pointerInput = nullptr;  // the installed one, which its owner keeps alive
  ServiceSet services;  // the platform's, as installed for this run; the installer keeps them alive
  std::shared_ptr<const AssetDatabase> assets;
  std::shared_ptr<PreferenceStore> preferences;
  ui::SpriteRegistry sprites;
  Localization localization;
  Localization* installedLocalization = nullptr;  // one put in place of the own (tests), or null
  AudioMixer mixer;
  Tweens tweens;

  Localization& ActiveLocalization() { return installedLocalization ? *installedLocalization : localization; }
};

}  // namespace engine
