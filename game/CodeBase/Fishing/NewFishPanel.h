#pragma once
// The new-fish pop-up: 1.5 seconds of game time after a fish's first catch it introduces the fish
// (name, description, picture) and stops game time until the player claims it. Each first catch
// introduces its own fish: the fish wait in catch order and each showing takes the oldest. A
// showing that comes due while the results panel is open is dropped, its fish with it.
#include <deque>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
class LocalizedText;
namespace ui {
class Button;
class Image;
}  // namespace ui
}  // namespace engine

namespace CodeBase {

class FishData;

class NewFishPanel : public engine::Component {
 public:
  engine::Ref<engine::LocalizedText> _fishName;
  engine::Ref<engine::LocalizedText> _fishDescription;
  engine::Ref<engine::ui::Image> _fishImage;
  engine::Ref<engine::ui::Button> _claimButton;
  engine::Ref<engine::GameObject> _gameoverPanel;  // the results panel
  static constexpr float _showDelay = 1.5f;

  // A fish caught for the first time: it is introduced `_showDelay` seconds later.
  void ShowPanel(const FishData& data);
  // The claim: time runs again and the pop-up hides.
  void HidePanel();

  // The claim button is bound on the pop-up's first frame.
  void Start() override;

 private:
  void InvokeShowPanel();

  std::deque<const FishData*> _waiting;
};

}  // namespace CodeBase
