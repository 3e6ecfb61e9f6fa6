#pragma once
// The level-up pop-up: shown with the new level on every level-up, with its sound, and hidden
// again after _levelUpDuration seconds of game time by the first pending "HideLevelUp".
#include "CodeBase/Counters/SubscribersView.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/Text.h"

namespace CodeBase {

class LevelUpView : public engine::Component {
 public:
  // Scene data.
  float _levelUpDuration = 2;
  engine::Ref<engine::GameObject> _levelUp;
  engine::Ref<engine::ui::Text> _levelText;

  // Shows the current level (1-based) and follows every level-up of the view.
  void Construct(SubscribersView& subscribersView);

 private:
  void ShowLevelUp(int level);
  void HideLevelUp();
  void ShowLevel(int level);
};

}  // namespace CodeBase
