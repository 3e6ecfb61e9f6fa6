#pragma once
// The badge of a running timed booster: its icon in the frame of the offer button it came from,
// and the time left, counted down in whole seconds of game time. At 0 it tells its owner, which
// removes it.
#include <functional>
#include <string>

#include "CodeBase/Gameplay/Boosters/BoosterData.h"
#include "engine/Component.h"
#include "engine/Prefab.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace CodeBase {

class ActiveBooster : public engine::Component {
 public:
  // Template data.
  engine::Ref<engine::ui::Text> _continiousDurationTimer;  // optional: every write is skipped without it
  engine::Ref<engine::ui::Image> _icon;
  engine::Ref<engine::ui::Image> _frame;

  float _duration = 0;               // seconds left, never below 0
  std::function<void()> onTimeOut;   // invoked once when the countdown reaches 0

  // A copy of the template under `parent`, already counting down. It must sit under an object
  // that stays active for as long as the booster runs: a countdown ends with its object.
  static ActiveBooster* Create(const engine::Prefab& badgeTemplate, const ContiniousBoosterData& data,
                               std::string frame, engine::GameObject* parent, std::function<void()> onTimeOut);

 private:
  engine::Routine Countdown();
  void DrawTime();
};

}  // namespace CodeBase
