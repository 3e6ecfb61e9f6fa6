/*
 * Stands between the game and the platform's advertisements layer. Construct fetches the layer,
 * prepares a banner and subscribes to its events; requests made before that are logged and
 * dropped. One rewarded request is remembered at a time, as a callback with an optional owner, and
 * the layer's completion event pays it.
 */
#include "CodeBase/Infrastructure/AdController.h"

#include <utility>

#include "engine/Log.h"
#include "engine/services/Services.h"

namespace CodeBase::ADS {

void AdController::ShowInterstitial() {
  if (noAds) return;
  if (NotSetUp("An interstitial advertisement")) return;
  manager->ShowInterstitial();
}

void AdController::ShowRewarded(std::function<void()> onRewarded, engine::Ref<engine::Object> owner) {
  if (noAds) {
    // With advertisements turned off the reward is paid at once, inside this call, so the owner
    // need not be checked.
    if (onRewarded) onRewarded();
    return;
  }
  // Without the layer the request could never be answered: nothing is kept, nothing is paid.
  if (NotSetUp("A rewarded advertisement")) return;
  // Stored before the layer is asked to show anything, so a completion reported during that call
  // finds its callback. A newer request replaces one still waiting.
  OnRewarded_ = std::move(onRewarded);
  rewardOwner_ = owner;
  userRewardEarned = false;
  manager->ShowRewarded();
}

void AdController::Construct() {
  manager = engine::Services::Ads();
  if (!manager) {
    engine::Log::Warning("Ads: no advertisements layer is installed; advertisements stay off");
    return;
  }
  CreateBanner(engine::kBannerSizeStandard);
  SetBannerPosition(engine::kBannerPositionTopCenter);
  managerEvents_.Add(manager->onInterstitialLoaded.Subscribe([this] { OnInterstitialAdLoaded(); }));
  managerEvents_.Add(manager->onInterstitialLoadFailed.Subscribe([this](const std::string& e) { OnInterstitialAdFailedToLoad(e); }));
  managerEvents_.Add(manager->onRewardedLoaded.Subscribe([this] { OnRewardedAdLoaded(); }));
  managerEvents_.Add(manager->onRewardedLoadFailed.Subscribe([this](const std::string& e) { OnRewardedAdFailedToLoad(e); }));
  managerEvents_.Add(manager->onRewardedCompleted.Subscribe([this] { OnRewardedAdCompleted(); }));
  managerEvents_.Add(manager->onRewardedClosed.Subscribe([this] { OnRewardedAdClosed(); }));
  // Set last, so a failed setup leaves the guarded requests switched off.
  isInit = true;
  engine::MarkPersistent(&Owner());
}

// The handlers capture a plain this pointer, so they must be unsubscribed before the component
// goes.
void AdController::OnDestroy() { managerEvents_.Clear(); }

void AdController::ShowBanner() {
  if (isInit && bannerView != 0) manager->ShowBanner(bannerView);
}

void AdController::HideBanner() {
  if (isInit && bannerView != 0) manager->HideBanner(bannerView);
}

void AdController::SetBannerSize(int sizeID) {
  if (NotSetUp("A banner size change")) return;
  CreateBanner(sizeID);
}

void AdController::SetBannerPosition(int positionEnum) {
  if (bannerView == 0) {
    engine::Log::Warning("Ads: a banner position was set before the banner existed");
    return;
  }
  manager->SetBannerPosition(bannerView, positionEnum);
}

void AdController::ChangeAppReturnState() {
  if (NotSetUp("A return-to-app switch")) return;
  isAppReturnEnable = !isAppReturnEnable;
  manager->SetAppReturnEnabled(isAppReturnEnable);
}

void AdController::CreateBanner(int bannerSize) {
  // The old banner is hidden while its handle is still known; the next line overwrites it.
  HideBanner();
  bannerView = manager->CreateBanner(bannerSize);
}

void AdController::OnRewardedAdCompleted() {
  // Taken and cleared before it runs, so a repeated report pays nothing more and a callback that
  // asks for another advertisement keeps its new one.
  std::function<void()> reward = std::exchange(OnRewarded_, nullptr);
  engine::Ref<engine::Object> owner = std::exchange(rewardOwner_, nullptr);
  if (reward) {
    // IsSet tells an owner that was given and has since gone from one that was not given at all;
    // the latter still gets its reward.
    if (owner.IsSet() && !owner) engine::Log::Debug("Ads: the reward's owner is gone; the reward is dropped");
    else reward();
  }
  userRewardEarned = true;
}

// Returns true when the caller must give up, having logged the reason.
bool AdController::NotSetUp(const char* operation) const {
  if (isInit) return false;
  engine::Log::Warning(std::string("Ads: ") + operation + " was requested before the advertisements layer was set up");
  return true;
}

}  // namespace CodeBase::ADS
