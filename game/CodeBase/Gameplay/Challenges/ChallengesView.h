#pragma once
// The challenges panel of the home scene: one entry per listed challenge, locked until the
// player's subscribers reach its threshold; tapping an unlocked entry selects that challenge at
// once. OnSelected is the selection broadcast: the entries add their frame handlers while the
// scene is built and the challenge activator adds its own on its first frame, so on every
// selection the frames change first and the scene switches after.
#include <vector>

#include "CodeBase/Counters/LevelUpButton.h"
#include "CodeBase/Counters/SubscribersView.h"
#include "CodeBase/Gameplay/Challenges/Challenge.h"
#include "CodeBase/Menu/UI_Panel.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Prefab.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"

namespace CodeBase {

class ChallengesView : public UI_Panel {
 public:
  // Scene data.
  engine::Prefab _item;  // the entry template; its root holds a ChallengeItem
  engine::Ref<engine::GameObject> _challengesPanel;
  engine::Ref<engine::ui::Button> _hideButton;
  engine::Ref<engine::ui::Button> _playButton;
  engine::Ref<LevelUpButton> _levelUpButton;
  std::vector<const Challenge*> _challenges;  // in display order

  // Handlers run in the order they were added.
  engine::Event<const Challenge*> OnSelected;
  engine::Event<> onShow, onHide, onPlay;

  // Builds the entries (each named after its challenge type) and binds the two buttons; called
  // once per scene.
  void Construct(SubscribersView& subscribers);
  using UI_Panel::Construct;
  void Construct() override {}
  void Show() override;
  void Hide() override;
  void SelectChallenge(const Challenge* data);
};

}  // namespace CodeBase
