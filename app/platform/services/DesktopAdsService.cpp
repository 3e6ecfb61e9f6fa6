/*
 * Steps one simulated advertisement at a time from ready to open to closed and back to ready. Open
 * uses up the kind's ready flag, the pump object calls Advance every frame to run the countdown,
 * and Close starts the next load. Each change goes to the view through Redraw, and events go
 * through PostReport. A ready flag is set again inside the queued load report, so a show asked for
 * between the close and that report is refused.
 */
#include "platform/services/DesktopAdsService.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Math.h"

namespace platform {

// Links the engine's per-frame update to the service. Update uses the pointer unchecked, so it
// must be set before the first frame reaches it; the constructor sets it right after adding the
// component.
class DesktopAdsService::Pump final : public engine::Component {
 public:
  DesktopAdsService* service = nullptr;
  void Update() override { service->Advance(engine::Engine::Current().Frame().realDelta); }
};

DesktopAdsService::DesktopAdsService(AdsConfig config, std::unique_ptr<AdOverlayView> view)
    : config_(std::move(config)), view_(std::move(view)) {
  engine::GameObject& obj = engine::GameObject::Create("AdsLayer");
  obj.AddComponent<Pump>().service = this;
  engine::MarkPersistent(&obj);
  pumpObject_ = &obj;
  // The view may be null: the advertisements then run the same way without being drawn.
  if (view_) view_->onClose = [this] { Close(); };
  // Set-up is queued ahead of the two loads. Both ready flags stay false until their reports run,
  // so a show before that is refused.
  PostReport([](DesktopAdsService& s) { s.onInitialized.Raise(); });
  PostReport([](DesktopAdsService& s) {
    s.interstitialReady_ = true;
    s.onInterstitialLoaded.Raise();
  });
  PostReport([](DesktopAdsService& s) {
    s.rewardedReady_ = true;
    s.onRewardedLoaded.Raise();
  });
}

DesktopAdsService::~DesktopAdsService() {
  if (engine::GameObject* obj = pumpObject_.Get()) engine::Destroy(obj);
}

void DesktopAdsService::ShowInterstitial() { Open(engine::AdType::Interstitial, interstitialReady_); }

void DesktopAdsService::ShowRewarded() { Open(engine::AdType::Rewarded, rewardedReady_); }

// The flag is passed by reference so that opening clears the one of the right kind. While one
// advertisement is open, a loaded one of the other kind is refused too and stays ready.
void DesktopAdsService::Open(engine::AdType type, bool& ready) {
  if (!ready || ad_.open) {
    engine::Log::Debug(type == engine::AdType::Rewarded ? "Ads: no rewarded advertisement is ready"
                                                        : "Ads: no interstitial advertisement is ready");
    return;
  }
  ready = false;
  ad_ = SimulatedAd{};
  ad_.open = true;
  ad_.type = type;
  // A rewarded advertisement may be left at any moment, losing its reward.
  ad_.closable = type == engine::AdType::Rewarded;
  elapsed_ = 0;
  openedFrame_ = engine::Engine::Current().Frame().frame;
  // Works out the first countdown and draws it at once. With a duration of 0 the advertisement
  // ends right here: an interstitial is closable immediately and a rewarded one counts as watched.
  Advance(0);
}

double DesktopAdsService::Duration() const {
  return ad_.type == engine::AdType::Rewarded ? config_.rewardedSeconds : config_.interstitialSeconds;
}

void DesktopAdsService::Advance(double realDelta) {
  if (!ad_.open) return;
  // The frame that opened it does not count: its delta passed before the advertisement began.
  if (engine::Engine::Current().Frame().frame != openedFrame_) elapsed_ += realDelta;
  const double left = Duration() - elapsed_;
  // The small tolerance absorbs rounding in the summed deltas. With 3.0000000001 seconds left the
  // countdown shows 3, not 4; with 2.5 left it also shows 3.
  const bool ended = left <= 1e-9;
  ad_.countdown = ended ? 0 : engine::TruncToInt32(std::ceil(left - 1e-9));
  if (ended && ad_.type == engine::AdType::Interstitial) ad_.closable = true;
  // Advance keeps running until the player closes the advertisement, so watched also ensures that
  // completion is reported once.
  if (ended && ad_.type == engine::AdType::Rewarded && !ad_.watched) {
    ad_.watched = true;
    PostReport([](DesktopAdsService& s) { s.onRewardedCompleted.Raise(); });
  }
  Redraw();
}

void DesktopAdsService::Close() {
  if (!ad_.open || !ad_.closable) return;
  // Taken before the reset below, which puts the type back to Interstitial.
  const engine::AdType type = ad_.type;
  ad_ = SimulatedAd{};
  Redraw();
  if (type == engine::AdType::Rewarded) {
    PostReport([](DesktopAdsService& s) { s.onRewardedClosed.Raise(); });
    PostReport([](DesktopAdsService& s) {
      s.rewardedReady_ = true;
      s.onRewardedLoaded.Raise();
    });
  } else {
    PostReport([](DesktopAdsService& s) {
      s.interstitialReady_ = true;
      s.onInterstitialLoaded.Raise();
    });
  }
}

void DesktopAdsService::Redraw() {
  if (view_) view_->ShowAd(ad_);
}

// Banners are not removed from the list, so size plus one gives unused ids: 1, 2, 3 and so on,
// with 0 left free. A new banner is hidden until ShowBanner.
engine::BannerId DesktopAdsService::CreateBanner(int sizeId) {
  SimulatedBanner banner;
  banner.id = static_cast<engine::BannerId>(banners_.size() + 1);
  banner.sizeId = sizeId;
  banners_.push_back(banner);
  if (view_) view_->ShowBanners(banners_);
  return banner.id;
}

// The pointer goes into the vector, so it must not be kept across CreateBanner, which may move the
// elements.
SimulatedBanner* DesktopAdsService::FindBanner(engine::BannerId id) {
  for (auto& b : banners_)
    if (b.id == id) return &b;
  engine::Log::Warning("Ads: no banner " + std::to_string(id));
  return nullptr;
}

void DesktopAdsService::SetBannerPosition(engine::BannerId id, int position) {
  if (SimulatedBanner* b = FindBanner(id)) b->position = position;
  if (view_) view_->ShowBanners(banners_);
}

void DesktopAdsService::ShowBanner(engine::BannerId id) {
  if (SimulatedBanner* b = FindBanner(id)) b->visible = true;
  if (view_) view_->ShowBanners(banners_);
}

void DesktopAdsService::HideBanner(engine::BannerId id) {
  if (SimulatedBanner* b = FindBanner(id)) b->visible = false;
  if (view_) view_->ShowBanners(banners_);
}

void DesktopAdsService::SetAppReturnEnabled(bool enabled) {
  appReturn_ = enabled;
  engine::Log::Debug(enabled ? "Ads: return-to-app advertisements on" : "Ads: return-to-app advertisements off");
}

// The weak token expires with the service, so a report still queued then is dropped before it
// touches the service. Reports are plain function pointers and so cannot capture; they get the
// service as their argument.
void DesktopAdsService::PostReport(void (*report)(DesktopAdsService&)) {
  std::weak_ptr<int> alive = alive_;
  engine::Engine::Current().Post([this, alive, report] {
    if (alive.lock()) report(*this);
  });
}

}  // namespace platform
