#pragma once
// The map: the panel from which the player travels between the home and the forest scene, one
// marker per destination. Closing it raises onHide; a travel closes it without onHide and raises
// onLoadMap instead, on which the scene hides its menu while the next scene loads.
#include <vector>

#include "CodeBase/Menu/UI_Panel.h"
#include "engine/Event.h"
#include "engine/Ref.h"

namespace engine::ui {
class Button;
}

namespace engine::ui {
class UiAnimator;
}

namespace CodeBase {

class MapMarker;
class SubscribersView;

class MapView : public UI_Panel {
 public:
  engine::Ref<engine::ui::Button> _hideButton;
  engine::Ref<engine::ui::UiAnimator> _unlockPopup;
  std::vector<engine::Ref<MapMarker>> _markers;

  engine::Event<> onHide;
  engine::Event<> onLoadMap;

  void Hide() override;
  using UI_Panel::Construct;
  void Construct() override {}
  // Once per scene build: the close button, then every marker in list order.
  void Construct(SubscribersView& subscribersView);
  // Closes the map for a travel: no onHide, then onLoadMap.
  void HideMap();
};

}  // namespace CodeBase
