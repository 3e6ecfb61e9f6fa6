#pragma once
// The fish catalogue: every fish of the forest, one entry each, grouped under rarity tabs. Entries
// of fish not yet caught are silhouettes until a catch is announced. The list of all fish also
// feeds the weighted draw.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "CodeBase/Fishing/FishRarityGroup.h"
#include "CodeBase/Fishing/RarityType.h"
#include "CodeBase/Menu/UI_Panel.h"
#include "engine/Event.h"
#include "engine/Prefab.h"
#include "engine/Ref.h"
#include "engine/localisation/Locale.h"

namespace engine::ui {
class Button;
class RectTransform;
}  // namespace engine::ui

namespace CodeBase {

class FishItem;
class Progress;

class FishingView : public UI_Panel {
 public:
  engine::Prefab _fishItem;                    // template of one entry (root: a FishItem)
  engine::Ref<engine::ui::RectTransform> _panel;  // receives the entries
  engine::LocalizedString lockName;            // the name of a fish not yet caught
  engine::Ref<engine::ui::Button> _hideButton;
  std::string _activeSprite, _defaultSprite;   // the selected tab's look and the others'
  std::vector<FishRarityGroup> _fishDatabase;  // tabs and their fish, in display order

  engine::Event<> onHide;

  using UI_Panel::Construct;
  void Construct() override {}
  // Once per scene build: the entries from the authored groups, locked unless the record holds
  // their fish, each listening to `onFish` (the guid of every catch); then the Simple tab and the
  // close button.
  void Construct(engine::Event<const std::string&>& onFish);
  void Hide() override;
  // Shows the entries of `rarityType`'s groups and hides the others; the selected tab again
  // changes nothing.
  void SelectGroup(RarityType rarityType);

  // Every group's fish, groups in order and fish in list order, repeats kept.
  std::vector<const FishData*> AllFishes() const;

  const std::vector<engine::Ref<FishItem>>* ItemsOf(RarityType type) const;
  std::optional<RarityType> CurrentGroup() const { return _currentGroup; }

 private:
  std::map<RarityType, std::vector<engine::Ref<FishItem>>> _fishItemsByGroup;
  std::optional<RarityType> _currentGroup;
  Progress* _progress = nullptr;
};

}  // namespace CodeBase
