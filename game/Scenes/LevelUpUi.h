#pragma once
// The level-up pop-up of a content scene, `LevelUp` under the interface canvas: a dimmed screen
// with a card that shows the new level and plays its appearance (the `Animations/LevelUpPopup`
// interface animation) each time it is shown. Hidden until the first level-up.
#include "CodeBase/Counters/LevelUpView.h"
#include "Scenes/SceneCheck.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/ui/RectTransform.h"

namespace Scenes {

CodeBase::LevelUpView& BuildLevelUpUi(engine::ui::RectTransform& ui, const engine::AssetDatabase& data,
                                      const SceneCheck& check);

}  // namespace Scenes
