#pragma once
// One entry of the fish catalogue: the fish's picture under its name. A fish not yet caught shows
// as a black silhouette under the placeholder name; the entry comes to life when a catch of its
// fish is announced, also while the catalogue is open.
#include <string>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Ref.h"
#include "engine/localisation/Locale.h"

namespace engine {
class LocalizedText;
namespace ui {
class Image;
}
}  // namespace engine

namespace CodeBase {

class FishData;

class FishItem : public engine::Component {
 public:
  engine::Ref<engine::LocalizedText> _fishNameLocalizeEvent;
  engine::Ref<engine::ui::Image> _fishImage;

  // Shows `data` locked (under `lockName`) or unlocked, and listens to `onFish` for the
  // scene's life: a raised guid equal to the fish's unlocks the entry.
  void Construct(const FishData& data, const engine::LocalizedString& lockName, bool isLocked,
                 engine::Event<const std::string&>& onFish);
  // The entry's object active exactly when `needChange`; touched only when that differs.
  void ChangeVisibleState(bool needChange);

  const FishData* Data() const { return _fishData; }

 private:
  void ResetTransforms();
  void Lock(const engine::LocalizedString& lockName);
  void Unlock();
  void TryUnlock(const std::string& guid);

  const FishData* _fishData = nullptr;
};

}  // namespace CodeBase
