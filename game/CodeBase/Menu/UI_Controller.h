#pragma once
// The home scene's controller: the base's screens and road, plus the challenges panel, from which
// a challenge can be started too, and the house shop, during which the character steps out of the
// room so the player sees the room items.
#include "CodeBase/Gameplay/Challenges/ChallengesView.h"
#include "CodeBase/Menu/Base_UI_Controller.h"
#include "CodeBase/Shops/CategoryShopView.h"
#include "engine/GameObject.h"

namespace CodeBase {

class UI_Controller : public Base_UI_Controller {
 public:
  // Scene data.
  engine::Ref<CategoryShopView> _houseShopView;
  engine::Ref<ChallengesView> _challengesView;
  engine::Ref<engine::GameObject> _character;

 protected:
  void Construct() override;
  // Hides the challenges panel first (whose onHide brings the main screen back for a moment),
  // then the base start hides everything but the play panel.
  void StartGameplay() override;
  void OpenChallenges() override;

 private:
  void OpenHouseShop();
  void HideCharacter();
  void ShowCharacter();
};

}  // namespace CodeBase
