/*
 * Ties one catalogue entry to one fish and switches it between a locked and an unlocked look.
 * Construct stores the fish's address, so the fish must outlive the entry, then picks Lock or
 * Unlock. After that a raised guid can only unlock, since nothing but Construct calls Lock.
 */
#include "CodeBase/Fishing/FishItem.h"

#include "CodeBase/Fishing/FishData.h"
#include "engine/GameObject.h"
#include "engine/localisation/LocalizedText.h"
#include "engine/ui/Image.h"

namespace CodeBase {

void FishItem::Construct(const FishData& data, const engine::LocalizedString& lockName, bool isLocked,
                         engine::Event<const std::string&>& onFish) {
  _fishData = &data;
  // Scripts find an entry by its fish's file name ("Fishing/Fish/Carp" -> "Carp").
  if (const std::string& asset = data.AssetName(); !asset.empty()) Owner().SetName(asset.substr(asset.rfind('/') + 1));
  ResetTransforms();
  // Lock sets no sprite, so the picture is put in here; without it the silhouette would not have
  // this fish's outline.
  if (engine::ui::Image* image = _fishImage.Get()) image->sprite = data.fishSprite;
  if (isLocked)
    Lock(lockName);
  else
    Unlock();
  Bag().Add(onFish.Subscribe([this](const std::string& guid) { TryUnlock(guid); }));
}

void FishItem::ChangeVisibleState(bool needChange) {
  if (Owner().ActiveSelf() != needChange) Owner().SetActive(needChange);
}

void FishItem::ResetTransforms() {
  Owner().SetLocalPosition({0, 0, 0});
  Owner().SetLocalRotation(0);
  Owner().SetLocalScale({1, 1, 1});
}

void FishItem::Lock(const engine::LocalizedString& lockName) {
  if (engine::LocalizedText* name = _fishNameLocalizeEvent.Get()) name->SetStringReference(lockName);
  if (engine::ui::Image* image = _fishImage.Get()) image->color = {0, 0, 0, 1};
}

void FishItem::Unlock() {
  if (!_fishData) return;
  if (engine::LocalizedText* name = _fishNameLocalizeEvent.Get()) name->SetStringReference(_fishData->fishName);
  if (engine::ui::Image* image = _fishImage.Get()) {
    image->sprite = _fishData->fishSprite;
    image->color = {1, 1, 1, 1};
  }
}

// Each entry hears every catch and picks out its own by guid. A repeated catch just sets the same
// name, sprite and colour again.
void FishItem::TryUnlock(const std::string& guid) {
  if (_fishData && guid == _fishData->guid) Unlock();
}

}  // namespace CodeBase
