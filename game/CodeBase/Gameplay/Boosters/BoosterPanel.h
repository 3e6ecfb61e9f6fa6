#pragma once
// The modal offer dialog: one offered booster with its name, description, picture and payout or
// running time. While it is open game time stands still. Claiming first needs a watched rewarded
// advertisement; refusing does not. Closing it always sets the time scale back to 1.
#include <functional>
#include <string>

#include "CodeBase/Counters/SubscribersView.h"
#include "CodeBase/Gameplay/Boosters/BoosterData.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/localisation/LocalizedText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace CodeBase {

class BoosterPanel : public engine::Component {
 public:
  // Scene data.
  engine::Ref<engine::LocalizedText> _boosterName;
  engine::Ref<engine::LocalizedText> _boosterDescription;
  engine::Ref<engine::LocalizedText> _claimDescription;
  engine::Ref<engine::LocalizedText> _refuseDescription;
  engine::LocalizedString _claim;
  engine::LocalizedString _claimX2;
  engine::LocalizedString _noThanks;
  engine::Ref<engine::ui::Image> _boosterImage;  // its rectangle is where a payout's coins start
  engine::Ref<engine::ui::Text> _valueText;
  engine::Ref<engine::ui::Image> _valueTypeImage;
  std::string _clockSprite;
  engine::Ref<engine::ui::Button> _claimButton;
  engine::Ref<engine::ui::Button> _refuseButton;

  void Construct(SubscribersView& subscribersView);
  // Opens the panel for one offer, replacing whatever it showed. `canClaim` (optional) is asked
  // before the advertisement: when it says no, the panel closes without one and claims nothing.
  void Show(const BoosterData& data, std::function<void()> onClaim, std::function<void()> onRefuse,
            std::function<bool()> canClaim = {});
  bool IsOpen() const;
  engine::ui::RectTransform* EffectRect() const;
  float LevelFactor() const { return _levelFactor; }

 private:
  void Claim();
  void OnClaim();
  void Refuse();
  void Close();
  void CalculateLevelFactor(int level);

  engine::Ref<SubscribersView> _subscribersView;
  float _levelFactor = 0;
  std::function<void()> onClaim;
  std::function<void()> onRefuse;
  std::function<bool()> canClaim_;
  // Replaced by each Construct, so a second one binds nothing twice.
  engine::Subscription levelUps_, claimClicks_, refuseClicks_;
};

}  // namespace CodeBase
