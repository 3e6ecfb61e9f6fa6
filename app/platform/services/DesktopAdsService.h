#pragma once
// The desktop ads layer: simulated advertisements that the game draws over everything, timed in
// real time so they run on while the game's time stands still. An interstitial can be closed
// once its countdown ends; a rewarded one reports itself watched when its countdown ends and is
// closed by the player (closed early, it reports the close only). Set-up and the first loads are
// reported on frame 1; each kind is loaded again after each close. Every report arrives through
// Engine::Post, never inside a call.
#include <memory>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/services/AdsService.h"
#include "platform/services/AdOverlayView.h"
#include "platform/services/AdsConfig.h"

namespace platform {

class DesktopAdsService final : public engine::AdsService {
 public:
  // Needs a current engine: it adds a persistent object that steps the advertisements each frame.
  DesktopAdsService(AdsConfig config, std::unique_ptr<AdOverlayView> view);
  ~DesktopAdsService() override;

  void ShowInterstitial() override;
  void ShowRewarded() override;
  engine::BannerId CreateBanner(int sizeId) override;
  void SetBannerPosition(engine::BannerId banner, int position) override;
  void ShowBanner(engine::BannerId banner) override;
  void HideBanner(engine::BannerId banner) override;
  void SetAppReturnEnabled(bool enabled) override;

  // The player's press on the close button; ignored while the advertisement cannot be closed.
  void Close();

  const SimulatedAd& Current() const { return ad_; }
  const std::vector<SimulatedBanner>& Banners() const { return banners_; }
  bool AppReturnEnabled() const { return appReturn_; }

 private:
  class Pump;
  // Opens the advertisement when one of its kind is loaded and none is showing.
  void Open(engine::AdType type, bool& ready);
  void Advance(double realDelta);
  void Redraw();
  void PostReport(void (*report)(DesktopAdsService&));
  SimulatedBanner* FindBanner(engine::BannerId id);
  double Duration() const;

  AdsConfig config_;
  std::unique_ptr<AdOverlayView> view_;
  engine::Ref<engine::GameObject> pumpObject_;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
  SimulatedAd ad_;
  double elapsed_ = 0;
  std::uint64_t openedFrame_ = 0;
  bool interstitialReady_ = false;
  bool rewardedReady_ = false;
  std::vector<SimulatedBanner> banners_;
  bool appReturn_ = false;
};

}  // namespace platform
