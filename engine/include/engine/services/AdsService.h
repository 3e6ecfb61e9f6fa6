#pragma once
// The advertisements layer as the game sees it: show requests go out, and everything that comes
// back (set-up done, loads, a watched or closed rewarded advertisement) arrives as events raised
// on the main thread in Phase::Input of a later frame, never inside a Show call.
#include <string>

#include "engine/Event.h"

namespace engine {

// The layer's numbers for the kinds of advertisement, banner sizes and positions.
enum class AdType { Interstitial = 1, Rewarded = 2 };
inline constexpr int kBannerSizeStandard = 1;
inline constexpr int kBannerPositionTopCenter = 0;

// Names one banner view of the layer; 0 is no banner.
using BannerId = int;

class AdsService {
 public:
  virtual ~AdsService() = default;

  virtual void ShowInterstitial() = 0;
  virtual void ShowRewarded() = 0;

  virtual BannerId CreateBanner(int sizeId) = 0;
  virtual void SetBannerPosition(BannerId banner, int position) = 0;
  virtual void ShowBanner(BannerId banner) = 0;
  virtual void HideBanner(BannerId banner) = 0;

  // Return-to-app advertisements (shown when the player comes back to the game).
  virtual void SetAppReturnEnabled(bool enabled) = 0;

  Event<> onInitialized;
  Event<> onInterstitialLoaded;
  Event<const std::string&> onInterstitialLoadFailed;  // the error's text
  Event<> onRewardedLoaded;
  Event<const std::string&> onRewardedLoadFailed;
  // A rewarded advertisement watched to its end; always before its onRewardedClosed.
  Event<> onRewardedCompleted;
  // A rewarded advertisement closed, watched or not (closed early: this event only).
  Event<> onRewardedClosed;
};

}  // namespace engine
