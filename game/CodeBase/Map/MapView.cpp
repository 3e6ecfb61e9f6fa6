/*
 * Connects the close button and the markers to the panel, which closes in one of two ways that
 * differ in the event raised.
 */
#include "CodeBase/Map/MapView.h"

#include "CodeBase/Map/MapMarker.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"

namespace CodeBase {

void MapView::Hide() {
  UI_Panel::Hide();
  onHide.Raise();
}

void MapView::Construct(SubscribersView& subscribersView) {
  if (engine::ui::Button* hide = _hideButton.Get())
    Bag().Add(hide->onClick.Subscribe([this] { Hide(); }));
  else
    engine::Log::Error("MapView: _hideButton is not set; the map cannot be closed");
  for (const engine::Ref<MapMarker>& marker : _markers)
    if (MapMarker* m = marker.Get()) m->Construct(subscribersView, _unlockPopup, *this);
}

void MapView::HideMap() {
  // Deactivates the object directly, because going through Hide would raise onHide as well.
  Owner().SetActive(false);
  onLoadMap.Raise();
}

}  // namespace CodeBase
