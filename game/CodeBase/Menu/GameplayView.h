#pragma once
// The play panel, shown while a challenge is played. It holds every mini-game of the scene and
// hands each of them every tap of its tap area (only the active one reacts), shows the views and
// likes of the challenge, turns landed like icons into likes, fades its play area in when the
// challenge starts and then announces onStart, and its close button abandons the challenge.
// The gameplay counters belong to the scene controller, which resets them; the panel never does.
#include <functional>
#include <vector>

#include "CodeBase/Counters/Counter.h"
#include "CodeBase/Counters/CounterView.h"
#include "CodeBase/Counters/SubscribersView.h"
#include "CodeBase/Gameplay/Boosters/BoosterGiverView.h"
#include "CodeBase/Gameplay/LikesMaker.h"
#include "CodeBase/Menu/UI_Panel.h"
#include "CodeBase/QTE/BaseScoringSlider.h"
#include "CodeBase/QTE/UI_Pointer.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Prefab.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"

namespace CodeBase {

class GameplayView : public UI_Panel {
 public:
  // Scene data.
  engine::Ref<CounterView> _viewsCounter;
  engine::Ref<CounterView> _likesCounter;
  engine::Prefab _likeFX;  // the floating score every mini-game copies at the tap
  engine::Ref<UI_Pointer> _tapButton;
  engine::Ref<LikesMaker> _likesMaker;
  engine::Ref<engine::GameObject> _scoreParent;
  engine::Ref<engine::ui::CanvasGroup> _activeGroup;  // the play area that fades in
  engine::Ref<engine::ui::Button> _hideButton;
  std::vector<engine::Ref<BaseScoringSlider>> _sliders;  // the order taps and resets reach them

  // The gameplay counters outlive the panel.
  void Construct(Counter& views, Counter& likes, BoosterGiverView& boosters, SubscribersView& subscribersView);
  using UI_Panel::Construct;
  void Construct() override;
  // Shows the panel with its play area hidden; 1 s of game time later the area fades in over 34
  // steps of 0.03 s, then onStart. Hiding the panel ends the fade for good.
  void Show() override;
  void Hide() override;

  // The close button: asks the controller to abandon the challenge.
  void StopGameplay();
  // The likes maker and every mini-game start over.
  void ResetView();
  BaseScoringSlider* GetSliderByIndex(int index) const;

  engine::Event<> onHide;
  engine::Event<> onStop;
  engine::Event<> onStart;

 private:
  engine::Routine FadeIn();
  void AddLike();

  Counter* _views = nullptr;
  Counter* _likes = nullptr;
  const float _alphaSpeed = 0.03f;
};

}  // namespace CodeBase
