/*
 * Shows one booster offer at a time and hands the player's answer back through the callbacks given
 * to Show. Show fills the widgets, stores the callbacks, activates the object and stops game time.
 * A claim passes canClaim_ and the rewarded advertisement before OnClaim runs its callback, while
 * a refusal runs its own at once. The object's active state doubles as the open flag that each
 * answer tests first. Construct has to run before Show, since it binds the buttons and sets the
 * level factor that one-off amounts are multiplied by.
 */
#include "CodeBase/Gameplay/Boosters/BoosterPanel.h"

#include "CodeBase/Infrastructure/AdController.h"
#include "CodeBase/Infrastructure/Bootstrap.h"
#include "CodeBase/Infrastructure/DataExtentions.h"
#include "CodeBase/Infrastructure/GlobalConfigs.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Math.h"

namespace CodeBase {

namespace {
const GlobalConfigs* Configs() {
  Bootstrap* root = Bootstrap::Instance();
  return root ? root->GlobalConfigs() : nullptr;
}
}  // namespace

void BoosterPanel::Construct(SubscribersView& subscribersView) {
  _subscribersView = &subscribersView;
  // The event only tells of later level changes, so the factor for the current level is worked out
  // here.
  CalculateLevelFactor(subscribersView.Level());
  // The handlers reach the panel through a Ref and do nothing when it yields null.
  engine::Ref<BoosterPanel> self(this);
  levelUps_ = subscribersView.onBarFill.Subscribe([self](int level) {
    if (BoosterPanel* p = self.Get()) p->CalculateLevelFactor(level);
  });
  if (engine::ui::Button* claim = _claimButton.Get())
    claimClicks_ = claim->onClick.Subscribe([self] {
      if (BoosterPanel* p = self.Get()) p->Claim();
    });
  else
    engine::Log::Warning("BoosterPanel: no _claimButton");
  if (engine::ui::Button* refuse = _refuseButton.Get())
    refuseClicks_ = refuse->onClick.Subscribe([self] {
      if (BoosterPanel* p = self.Get()) p->Refuse();
    });
  else
    engine::Log::Warning("BoosterPanel: no _refuseButton");
}

void BoosterPanel::CalculateLevelFactor(int level) {
  const GlobalConfigs* configs = Configs();
  // LevelAt is called only when there are levels; otherwise the factor is 0 and a one-off booster
  // shows an amount of 0.
  _levelFactor = configs && !configs->levels.empty() ? configs->LevelAt(level).scoreFactor : 0;
}

engine::ui::RectTransform* BoosterPanel::EffectRect() const {
  engine::ui::Image* image = _boosterImage.Get();
  return image ? image->Rect() : nullptr;
}

bool BoosterPanel::IsOpen() const { return Owner().ActiveSelf(); }

void BoosterPanel::Show(const BoosterData& data, std::function<void()> claim, std::function<void()> refuse,
                        std::function<bool()> canClaim) {
  if (engine::LocalizedText* name = _boosterName.Get()) name->SetStringReference(data.boosterName);
  if (engine::LocalizedText* description = _boosterDescription.Get())
    description->SetStringReference(data.boosterDescription);
  if (engine::ui::Image* image = _boosterImage.Get()) image->sprite = data.boosterSprite;
  engine::ui::Text* value = _valueText.Get();
  engine::ui::Image* valueType = _valueTypeImage.Get();
  engine::LocalizedText* claimCaption = _claimDescription.Get();
  engine::LocalizedText* refuseCaption = _refuseDescription.Get();
  // The data's dynamic type picks the layout. A timed booster shows its duration with a clock, and
  // refusing it gives nothing. A one-off booster still pays when refused, so its refuse button
  // carries the plain claim caption and its claim button the doubled one. With a factor of 2.5 and
  // a count of 3 the product 7.5 is cut to 7 before it is formatted.
  if (const auto* timed = dynamic_cast<const ContiniousBoosterData*>(&data)) {
    if (value) value->text = DataExtentions::ToTime(timed->boosterDuration);
    if (valueType) valueType->sprite = _clockSprite;
    if (claimCaption) claimCaption->SetStringReference(_claim);
    if (refuseCaption) refuseCaption->SetStringReference(_noThanks);
  } else if (const auto* oneOff = dynamic_cast<const ConsumableBoosterData*>(&data)) {
    // The plain amount, which a refusal pays; a claim pays twice the count.
    if (value) value->text = DataExtentions::ToCounter(engine::TruncToInt32(_levelFactor * static_cast<float>(oneOff->consumableCount)));
    const GlobalConfigs* configs = Configs();
    const Price* price = configs ? configs->FindPrice(oneOff->consumableType) : nullptr;
    // A missing price entry is only logged: the captions are still set and the panel still opens.
    if (!price)
      engine::Log::Error("BoosterPanel: the balancing data has no icon for kind " +
                         std::to_string(static_cast<int>(oneOff->consumableType)));
    else if (valueType)
      valueType->sprite = price->priceIcon;
    if (claimCaption) claimCaption->SetStringReference(_claimX2);
    if (refuseCaption) refuseCaption->SetStringReference(_claim);
  }
  onClaim = std::move(claim);
  onRefuse = std::move(refuse);
  canClaim_ = std::move(canClaim);
  Owner().SetActive(true);
  // Game time stops here, so every way of closing the panel has to set the scale back to 1.
  engine::Engine::Current().SetTimeScale(0);
}

void BoosterPanel::Claim() {
  if (!IsOpen()) return;
  if (canClaim_ && !canClaim_()) {
    // Refused by the rules before any advertisement is shown: the offer stays where it was.
    Close();
    return;
  }
  Bootstrap* root = Bootstrap::Instance();
  ADS::AdController* ads = root ? root->AdController().Get() : nullptr;
  // Without the service the panel stays open with its callbacks in place, so the player can still
  // refuse.
  if (!ads) {
    engine::Log::WarningOnce("BoosterPanel-no-ads", "BoosterPanel: no advertisement service; a claim cannot be rewarded");
    return;
  }
  engine::Ref<BoosterPanel> self(this);
  // The panel stays open and time stays stopped until the reward arrives; OnClaim is what closes
  // it.
  ads->ShowRewarded(
      [self] {
        if (BoosterPanel* p = self.Get()) p->OnClaim();
      },
      engine::Ref<engine::Object>(this));
}

void BoosterPanel::OnClaim() {
  // A reward that comes after the panel was closed answers no offer.
  if (!IsOpen()) return;
  // The callback is moved out, the other one dropped and the panel hidden before anything runs, so
  // one offer gets a single answer even if the callback leads back here. The callback itself still
  // runs at time scale 0.
  std::function<void()> claim = std::exchange(onClaim, {});
  onRefuse = {};
  Owner().SetActive(false);
  if (claim) claim();
  engine::Engine::Current().SetTimeScale(1);
}

void BoosterPanel::Refuse() {
  if (!IsOpen()) return;
  // Same order as in OnClaim: take the callback, drop the other, hide, run, then restart time.
  std::function<void()> refuse = std::exchange(onRefuse, {});
  onClaim = {};
  Owner().SetActive(false);
  if (refuse) refuse();
  engine::Engine::Current().SetTimeScale(1);
}

// Ends the offer without running either callback.
void BoosterPanel::Close() {
  onClaim = {};
  onRefuse = {};
  Owner().SetActive(false);
  engine::Engine::Current().SetTimeScale(1);
}

}  // namespace CodeBase
