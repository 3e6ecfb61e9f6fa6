#include "CodeBase/Gameplay/Boosters/ActiveBooster.h"

#include <algorithm>

#include "CodeBase/Infrastructure/DataExtentions.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

namespace CodeBase {

ActiveBooster* ActiveBooster::Create(const engine::Prefab& badgeTemplate, const ContiniousBoosterData& data,
                                     std::string frame, engine::GameObject* parent, std::function<void()> timeOut) {
  if (!parent || !badgeTemplate.IsSet()) {
    engine::Log::Warning("ActiveBooster.Create: no badge strip or no badge template");
    return nullptr;
  }
  ActiveBooster* badge = engine::Instantiate<ActiveBooster>(badgeTemplate, parent);
  if (!badge) return nullptr;
  badge->_duration = std::max(0.0f, data.boosterDuration);
  badge->DrawTime();
  badge->onTimeOut = std::move(timeOut);
  badge->StartRoutine(badge->Countdown());
  if (engine::ui::Image* icon = badge->_icon.Get()) icon->sprite = data.boosterSprite;
  if (engine::ui::Image* frameImage = badge->_frame.Get()) frameImage->sprite = std::move(frame);
  return badge;
}

void ActiveBooster::DrawTime() {
  if (engine::ui::Text* label = _continiousDurationTimer.Get()) label->text = DataExtentions::ToTime(_duration);
}

engine::Routine ActiveBooster::Countdown() {
  // Even a booster with no time left ends on a later frame, never inside Create: its owner lists
  // it only once Create has returned.
  if (!(_duration > 0)) co_await engine::NextFrame();
  while (_duration > 0) {
    co_await engine::WaitSeconds(1);
    _duration = std::max(0.0f, _duration - 1);
    DrawTime();
  }
  // The owner destroys this badge from inside the call.
  if (std::function<void()> timeOut = onTimeOut) timeOut();
}

}  // namespace CodeBase
