#pragma once
// One entry of the challenges panel: the challenge's picture, name and unlock threshold, locked
// until the subscribers reach it; its frame is lit while its challenge type is the selected one.
#include "CodeBase/Gameplay/Challenges/Challenge.h"
#include "CodeBase/Shops/BaseItem.h"
#include "engine/Ref.h"
#include "engine/localisation/LocalizedText.h"

namespace CodeBase {

class ChallengesView;

class ChallengeItem : public BaseItem {
 public:
  // Template data: the name label.
  engine::Ref<engine::LocalizedText> _localizeChallengeName;

  // Once per entry, by the panel. The level-up button may be missing: unlocks then show no badge.
  void Construct(const Challenge& data, ChallengesView& view, SubscribersView& subscribersView,
                 LevelUpButton* levelUpButton);

  bool IsSelected() const { return _isSelected; }
  const Challenge* Data() const { return _data; }

 protected:
  void SelectItem() override;
  bool CheckSubscribersData() override;

 private:
  void FillValues(const Challenge& data);
  void SetFrameState(const Challenge* selected);

  const Challenge* _data = nullptr;
  engine::Ref<ChallengesView> _view;
  bool _isSelected = false;
};

}  // namespace CodeBase
