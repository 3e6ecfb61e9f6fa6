#pragma once
// What the desktop's simulated advertisements look like: the ads layer decides, a view draws.
#include <functional>
#include <vector>

#include "engine/services/AdsService.h"

namespace platform {

struct SimulatedAd {
  bool open = false;
  engine::AdType type = engine::AdType::Interstitial;
  int countdown = 0;      // whole seconds left, rounded up; 0 once the countdown has ended
  bool closable = false;  // the close button is offered
  bool watched = false;   // a rewarded one ran to its end
};

struct SimulatedBanner {
  engine::BannerId id = 0;
  int sizeId = 0;
  int position = 0;
  bool visible = false;
};

class AdOverlayView {
 public:
  virtual ~AdOverlayView() = default;
  // Called whenever the advertisement changes (opened, a second passed, closable, closed).
  virtual void ShowAd(const SimulatedAd& ad) = 0;
  virtual void ShowBanners(const std::vector<SimulatedBanner>& banners) = 0;
  // Set by the layer; the view calls it when the player presses the close button.
  std::function<void()> onClose;
};

}  // namespace platform
