/*
 * Keeps a travel button locked until the player has enough subscribers, and starts the scene
 * change when it is pressed. Construct sets the first state and subscribes to the bar and the
 * button; each bar event then compares the count with the threshold again. A press saves, starts
 * the load, hides the map and asks for an ad.
 */
#include "CodeBase/Map/MapMarker.h"

#include "CodeBase/Counters/SubscribersView.h"
#include "CodeBase/Infrastructure/AdController.h"
#include "CodeBase/Infrastructure/Bootstrap.h"
#include "CodeBase/Infrastructure/DataExtentions.h"
#include "CodeBase/Infrastructure/SceneLoader.h"
#include "CodeBase/Map/MapView.h"
#include "CodeBase/Map/MarkerData.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiAnimator.h"

namespace CodeBase {

void MapMarker::Construct(SubscribersView& subscribersView, engine::Ref<engine::ui::UiAnimator> popup, MapView& mapView) {
  _mapView = &mapView;
  _subscribersView = &subscribersView;
  _popup = popup;
  if (!_markerData) engine::Log::Error("MapMarker: _markerData is not set on " + Owner().Name() + "; it stays locked");
  // Reaching the threshold is enough: with 1000, a count of 999 locks and 1000 unlocks. No popup
  // is triggered here, only in TryUnlock.
  if (!_markerData || subscribersView.SubscribersCount() < Threshold())
    Lock();
  else
    Unlock();
  Bag().Add(subscribersView.onBarFill.Subscribe([this](int level) { TryUnlock(level); }));
  if (engine::ui::Button* button = _button.Get())
    Bag().Add(button->onClick.Subscribe([this] { LoadMap(); }));
  else
    engine::Log::Error("MapMarker: _button is not set on " + Owner().Name());
}

// The 0 for missing data would suit any count, so Construct and TryUnlock test _markerData as
// well.
int MapMarker::Threshold() const { return _markerData ? _markerData->_subscribersUnlock : 0; }

void MapMarker::Lock() {
  if (engine::ui::Button* button = _button.Get()) button->interactable = false;
  if (engine::ui::Text* text = _subscribersUnlockText.Get()) text->text = DataExtentions::ToCounter(Threshold());
  if (engine::GameObject* lock = _lock.Get()) lock->SetActive(true);
}

void MapMarker::Unlock() {
  if (engine::ui::Button* button = _button.Get()) button->interactable = true;
  if (engine::GameObject* lock = _lock.Get()) lock->SetActive(false);
  _unlocked = true;
}

void MapMarker::TryUnlock(int /*level*/) {
  // Stops later bar events from triggering the popup again. The event's level plays no part; the
  // subscriber count decides.
  if (_unlocked || !_markerData) return;
  SubscribersView* subscribers = _subscribersView.Get();
  if (!subscribers || subscribers->SubscribersCount() < Threshold()) return;
  if (engine::ui::UiAnimator* popup = _popup.Get()) popup->SetTrigger(_triggerName);
  Unlock();
}

void MapMarker::LoadMap() {
  Bootstrap* root = Bootstrap::Instance();
  if (!root || !_markerData) {
    engine::Log::Error("MapMarker: no service root or no marker data; the travel is not started");
    return;
  }
  // Saved before the load is requested, while the current scene is still in place.
  if (SaveLoadServive* save = root->SaveLoadServive()) save->Save();
  if (SceneLoader* loader = root->SceneLoader().Get()) {
    // Any type other than Home leads to the forest, so a new destination needs its own branch.
    if (_markerData->_markerType == MarkerType::Home)
      loader->LoadGameplay();
    else
      loader->LoadForest();
  }
  // The loader works in a routine and does not wait for the new scene, so these steps follow at
  // once.
  if (MapView* map = _mapView.Get()) map->HideMap();
  if (ADS::AdController* ads = root->AdController().Get()) ads->ShowInterstitial();
}

}  // namespace CodeBase
