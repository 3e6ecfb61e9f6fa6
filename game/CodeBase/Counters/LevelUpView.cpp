/*
 * Construct draws the present level and subscribes to the subscribers view's level broadcast. Each
 * broadcast then runs ShowLevelUp, which opens the pop-up, updates the text, schedules HideLevelUp
 * and plays the sound.
 */
#include "CodeBase/Counters/LevelUpView.h"

#include <string>

#include "CodeBase/Infrastructure/AudioPooler.h"
#include "CodeBase/Infrastructure/AudioPoolerComponent.h"
#include "engine/Log.h"
#include "engine/Math.h"

namespace CodeBase {

void LevelUpView::Construct(SubscribersView& subscribersView) {
  ShowLevel(subscribersView.Level());
  engine::Ref<LevelUpView> self(this);
  Bag().Add(subscribersView.onBarFill.Subscribe([self](int level) {
    if (LevelUpView* v = self.Get()) v->ShowLevelUp(level);
  }));
}

void LevelUpView::ShowLevel(int level) {
  if (engine::ui::Text* text = _levelText.Get())
    text->text = std::to_string(engine::SatAdd(level, 1));  // levels are shown counted from 1
  else
    engine::Log::WarningOnce("LevelUpView-no-text-" + Owner().Name(), "LevelUpView '" + Owner().Name() + "': no _levelText");
}

void LevelUpView::ShowLevelUp(int level) {
  if (engine::GameObject* popUp = _levelUp.Get()) popUp->SetActive(true);
  ShowLevel(level);
  // A call already pending is not cancelled: with a duration of 2, level-ups at 0 s and 1.5 s hide
  // the pop-up at 2 s.
  Invoke(&LevelUpView::HideLevelUp, "HideLevelUp", _levelUpDuration);
  if (AudioPooler* pooler = ServiceAudioPooler()) pooler->PlaySound(SoundType::LevelUp);
}

void LevelUpView::HideLevelUp() {
  if (engine::GameObject* popUp = _levelUp.Get()) popUp->SetActive(false);
}

}  // namespace CodeBase
