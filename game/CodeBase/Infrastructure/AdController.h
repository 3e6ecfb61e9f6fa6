#pragma once
// The game's one door to the advertisements layer: interstitials after a plain claim and on map
// travel, rewarded advertisements whose reward reaches the caller through a callback once the
// layer reports one watched to its end. With noAds, interstitials are skipped and rewards paid
// at once. Lives under the service root and is reached through it.
#include <functional>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/services/AdsService.h"

namespace CodeBase::ADS {

class AdController : public engine::Component {
 public:
  bool noAds = false;
  engine::Ref<engine::GameObject> adObject;  // the ads layer's object in the scene; kept, not read

  // Unless noAds, asks the layer for an interstitial; the caller goes on at once.
  void ShowInterstitial();
  // noAds: runs the callback now. Otherwise keeps it (replacing an earlier one) and asks for a
  // rewarded advertisement; it runs once, when the layer reports the advertisement watched, and
  // only while `owner` lives (an unset owner always lives). Closed early: it does not run.
  void ShowRewarded(std::function<void()> OnRewarded, engine::Ref<engine::Object> owner);

  // Builds the banner and subscribes the layer's events; run once the layer is set up.
  void Construct();
  void ShowBanner();
  void HideBanner();
  void SetBannerSize(int sizeID);
  void SetBannerPosition(int positionEnum);
  void ChangeAppReturnState();

  bool IsInit() const { return isInit; }
  bool IsAppReturnEnabled() const { return isAppReturnEnable; }
  bool UserRewardEarned() const { return userRewardEarned; }
  bool HasPendingReward() const { return static_cast<bool>(OnRewarded_); }

  void OnDestroy() override;

 private:
  void CreateBanner(int bannerSize);
  void OnInterstitialAdLoaded() {}
  void OnInterstitialAdFailedToLoad(const std::string&) {}
  void OnRewardedAdLoaded() {}
  void OnRewardedAdFailedToLoad(const std::string&) {}
  void OnRewardedAdCompleted();
  void OnRewardedAdClosed() {}
  // Logs that `operation` came before the layer was set up; true when it did.
  bool NotSetUp(const char* operation) const;

  bool isAppReturnEnable = false;
  bool userRewardEarned = false;
  engine::AdsService* manager = nullptr;
  engine::BannerId bannerView = 0;
  bool isInit = false;
  std::function<void()> OnRewarded_;
  engine::Ref<engine::Object> rewardOwner_;
  engine::SubscriptionBag managerEvents_;
};

}  // namespace CodeBase::ADS
