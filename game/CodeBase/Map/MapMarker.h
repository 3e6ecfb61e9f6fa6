#pragma once
// One destination on the map. It stays locked, its threshold shown, until the player's
// subscribers reach the threshold; it is tested when the scene is built and at every level-up,
// and the first unlock at a level-up plays the map's shared pop-up. Pressing an unlocked marker
// saves, loads its scene behind the curtain, closes the map and shows an interstitial.
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
namespace ui {
class Button;
class Text;
}  // namespace ui
}  // namespace engine

namespace engine::ui {
class UiAnimator;
}

namespace CodeBase {

class MapView;
class MarkerData;
class SubscribersView;

class MapMarker : public engine::Component {
 public:
  const MarkerData* _markerData = nullptr;
  engine::Ref<engine::ui::Button> _button;
  engine::Ref<engine::ui::Text> _subscribersUnlockText;
  engine::Ref<engine::GameObject> _lock;

  static constexpr const char* _triggerName = "unlock";

  void Construct(SubscribersView& subscribersView, engine::Ref<engine::ui::UiAnimator> popup, MapView& mapView);

  bool IsUnlocked() const { return _unlocked; }

 private:
  void LoadMap();
  void TryUnlock(int level);
  void Lock();
  void Unlock();
  int Threshold() const;

  engine::Ref<MapView> _mapView;
  engine::Ref<SubscribersView> _subscribersView;
  engine::Ref<engine::ui::UiAnimator> _popup;
  bool _unlocked = false;
};

}  // namespace CodeBase
