/*
 * Builds the catalogue from the authored groups and switches between its tabs. Construct makes an
 * entry per fish under the panel, files it by rarity type in _fishItemsByGroup and binds the tabs
 * and the close button; SelectGroup then works from that map. The progress record is consulted
 * only while the entries are built, and later catches reach them through onFish.
 */
#include "CodeBase/Fishing/FishingView.h"

#include <algorithm>

#include "CodeBase/Fishing/FishItem.h"
#include "CodeBase/Infrastructure/Bootstrap.h"
#include "CodeBase/Progress/Progress.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace CodeBase {

void FishingView::Construct(engine::Event<const std::string&>& onFish) {
  Bootstrap* root = Bootstrap::Instance();
  SaveLoadServive* saves = root ? root->SaveLoadServive() : nullptr;
  _progress = saves ? saves->Progress() : nullptr;
  if (!_progress) engine::Log::Error("FishingView: no progress record; every fish shows as not caught");

  engine::ui::RectTransform* panel = _panel.Get();
  if (!panel) engine::Log::Error("FishingView: _panel is not set; the catalogue stays empty");
  for (const FishRarityGroup& group : _fishDatabase) {
    for (const FishData* fish : group.fishes) {
      // Skips just the entry, so the group's tab below is still bound when the panel or a fish is
      // missing.
      if (!panel || !fish) continue;
      FishItem* item = engine::Instantiate<FishItem>(_fishItem, &panel->Owner());
      if (!item) continue;
      const bool caught =
          _progress && std::find(_progress->caughtFish.begin(), _progress->caughtFish.end(), fish->guid) !=
                           _progress->caughtFish.end();
      item->Construct(*fish, lockName, !caught, onFish);
      _fishItemsByGroup[group.rarityType].push_back(engine::Ref<FishItem>(item));
    }
    if (engine::ui::Button* tab = group.rarityButton.Get()) {
      const RarityType type = group.rarityType;
      Bag().Add(tab->onClick.Subscribe([this, type] { SelectGroup(type); }));
    }
  }
  // Comes after the loop because it hides the entries of the other types, which must exist by
  // then. On the first build _currentGroup is still empty, so the call is not taken for a repeat.
  SelectGroup(RarityType::Simple);
  if (engine::ui::Button* hide = _hideButton.Get())
    Bag().Add(hide->onClick.Subscribe([this] { Hide(); }));
  else
    engine::Log::Error("FishingView: _hideButton is not set; the catalogue cannot be closed");
}

void FishingView::Hide() {
  // The panel's own hiding runs first, so listeners of onHide are called after it.
  UI_Panel::Hide();
  onHide.Raise();
}

void FishingView::SelectGroup(RarityType rarityType) {
  if (_currentGroup == rarityType) return;
  for (const FishRarityGroup& group : _fishDatabase) {
    // Groups that share a type are selected together: each of their tabs gets the active sprite,
    // and their entries sit under one key of the map.
    const bool selected = group.rarityType == rarityType;
    if (engine::ui::Button* tab = group.rarityButton.Get()) {
      if (auto* image = tab->Owner().GetComponent<engine::ui::Image>()) {
        const std::string& sprite = selected ? _activeSprite : _defaultSprite;
        if (image->sprite != sprite) image->sprite = sprite;
      }
    }
    // A group without fish has no entries: its tab shows empty.
    auto items = _fishItemsByGroup.find(group.rarityType);
    if (items == _fishItemsByGroup.end()) continue;
    for (const engine::Ref<FishItem>& item : items->second)
      if (FishItem* i = item.Get()) i->ChangeVisibleState(selected);
  }
  _currentGroup = rarityType;
}

std::vector<const FishData*> FishingView::AllFishes() const {
  std::vector<const FishData*> all;
  // Null entries are copied too; FishingSystem gives them weight 0.
  for (const FishRarityGroup& group : _fishDatabase)
    all.insert(all.end(), group.fishes.begin(), group.fishes.end());
  return all;
}

const std::vector<engine::Ref<FishItem>>* FishingView::ItemsOf(RarityType type) const {
  auto it = _fishItemsByGroup.find(type);
  return it == _fishItemsByGroup.end() ? nullptr : &it->second;
}

}  // namespace CodeBase
