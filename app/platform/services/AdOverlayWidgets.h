#pragma once
// The simulated advertisement as the player sees it: a canvas above every other, with a
// full-screen backdrop that takes every press beneath it, a card that says it is an
// advertisement, its countdown and a close button; and the banner strips. Their texts are the
// game's own ("Ads" table), in the language selected when they show.
#include <map>

#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "platform/services/AdOverlayView.h"

namespace platform {

class AdOverlayWidgets final : public AdOverlayView {
 public:
  // Above everything the game draws.
  static constexpr int kSortingOrder = 32000;

  // Needs a current engine: builds the persistent "AdOverlay" canvas, hidden.
  AdOverlayWidgets();
  ~AdOverlayWidgets() override;

  void ShowAd(const SimulatedAd& ad) override;
  void ShowBanners(const std::vector<SimulatedBanner>& banners) override;

  engine::GameObject* Root() const { return root_.Get(); }

 private:
  engine::GameObject* BannerObject(engine::BannerId id);

  engine::Ref<engine::GameObject> root_;
  engine::Ref<engine::GameObject> panel_;
  engine::Ref<engine::ui::Text> title_;
  engine::Ref<engine::ui::Text> message_;
  engine::Ref<engine::ui::Text> countdown_;
  engine::Ref<engine::GameObject> close_;
  std::map<engine::BannerId, engine::Ref<engine::GameObject>> banners_;
};

}  // namespace platform
