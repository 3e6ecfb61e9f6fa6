// The home scene: the room with the character, seen through the camera against its warm
// background, and the interface canvas over it: the header with the profile card, the corner
// buttons, the menu along the bottom, the shops and the challenges.
#include <iterator>
#include <vector>

#include "Scenes/ChallengesUi.h"
#include "Scenes/ContentRoots.h"
#include "Scenes/CornerButtons.h"
#include "Scenes/HeaderUi.h"
#include "Scenes/MapPanel.h"
#include "Scenes/MenuUi.h"
#include "Scenes/PurchasesUi.h"
#include "Scenes/RoomWorld.h"
#include "Scenes/SceneCheck.h"
#include "Scenes/SceneNames.h"
#include "Scenes/ShopUi.h"
#include "engine/GameObject.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/render/Animator.h"
#include "engine/ui/RectTransform.h"

namespace Scenes {

namespace {

// The play panel's area, which holds the mini-games (`UI/Play/Area`).
engine::ui::RectTransform& PlayArea(engine::ui::RectTransform& ui) {
  if (engine::GameObject* area = ui.Owner().Find("Play/Area")) return *area->GetComponent<engine::ui::RectTransform>();
  engine::ui::RectTransform& play = engine::ui::RectTransform::Create("Play", ui);
  play.Stretch();
  engine::ui::RectTransform& area = engine::ui::RectTransform::Create("Area", play);
  area.Stretch();
  play.Owner().SetActive(false);
  return area;
}

void BuildChallenges(const ContentRoots& roots, engine::GameObject& character, CodeBase::LevelUpButton* levelUpButton,
                     const engine::AssetDatabase& data, const SceneCheck& check) {
  CodeBase::ChallengesView& panel = BuildChallengesPanel(*roots.ui, levelUpButton);
  CodeBase::ChallengeActivator& activator =
      BuildChallengeActivator(*roots.world, character.GetComponent<engine::Animator>(), &panel, check);
  activator._default = data.Get<CodeBase::Challenge>(kHomeDefaultChallenge);
  AddSpaghettiSet(activator, PlayArea(*roots.ui), *roots.world, data, check);
  panel._challenges =
      ChallengesWithSets(activator, data, std::vector<const char*>(std::begin(kHomeChallenges), std::end(kHomeChallenges)));
  ReportChallengesWithoutSet(activator, check);
}

}  // namespace

void BuildHomeScene(const SceneCheck& check) {
  const ContentRoots roots = BuildContentRoots(engine::Color::FromHex("#F4EDE4"));
  const engine::AssetDatabase& data = engine::AssetDatabase::Shared();
  const Header header = BuildHeader(*roots.ui);
  BuildProfileCard(*roots.ui);
  BuildCornerButtons(*roots.ui);
  BuildHomeMenu(*roots.ui);
  auto& bloggers = BuildBloggersShop(*roots.ui, data, check);
  auto& house = BuildHouseShop(*roots.ui, data, check);
  bloggers._levelUpButton = header.levelUpButton;
  house._levelUpButton = header.levelUpButton;
  BuildMap(*roots.ui, data, check);
  BuildPurchasesPanel(*roots.ui, data, check);
  BuildRoom(*roots.world, house, house._categories, check);
  engine::GameObject& character = BuildCharacter(*roots.world, bloggers, bloggers._items.size());
  BuildChallenges(roots, character, header.levelUpButton, data, check);
}

}  // namespace Scenes
