/*
 * Queues each new fish with a delayed showing of its own; the showing fills in the pop-up, freezes
 * game time and switches the panel on, and HidePanel undoes the last two.
 */
#include "CodeBase/Fishing/NewFishPanel.h"

#include "CodeBase/Fishing/FishData.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/localisation/LocalizedText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace CodeBase {

void NewFishPanel::ShowPanel(const FishData& data) {
  _waiting.push_back(&data);
  Invoke(&NewFishPanel::InvokeShowPanel, "InvokeShowPanel", _showDelay);
}

void NewFishPanel::InvokeShowPanel() {
  if (_waiting.empty()) return;
  const FishData* fish = _waiting.front();
  // Leaves the queue before the results check, so a dropped showing cannot pass its fish on to the
  // next one.
  _waiting.pop_front();
  engine::GameObject* results = _gameoverPanel.Get();
  if (results && results->ActiveInHierarchy()) return;
  if (engine::LocalizedText* name = _fishName.Get()) name->SetStringReference(fish->fishName);
  if (engine::LocalizedText* description = _fishDescription.Get()) description->SetStringReference(fish->fishDescription);
  if (engine::ui::Image* image = _fishImage.Get()) image->sprite = fish->fishSprite;
  // The delay counts game time, so this also holds back later showings: of two fish caught a
  // second apart, the second appears about a second after the first is claimed.
  engine::Engine::Current().SetTimeScale(0);
  Owner().SetActive(true);
}

void NewFishPanel::HidePanel() {
  engine::Engine::Current().SetTimeScale(1);
  Owner().SetActive(false);
}

void NewFishPanel::Start() {
  if (engine::ui::Button* claim = _claimButton.Get()) Bag().Add(claim->onClick.Subscribe([this] { HidePanel(); }));
}

}  // namespace CodeBase
