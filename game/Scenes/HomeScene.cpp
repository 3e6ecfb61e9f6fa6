// The home scene: the room with the character, seen through the camera against its warm
// background, and the interface canvas over it: the header and profile card, the menu with the
// map button, the corner buttons, the comments feed, the play and results panels, the shops, the
// map, the booster giver, the purchases and challenges panels, drawn in that order, then the
// layer of the coin and like flights, and over everything the modal pop-ups, which stop or dim the
// game: the booster offer and the level-up.
// Its controller, on an object of its own created last, wakes after every panel and builds and
// wires them from the saved progress.
#include <iterator>
#include <vector>

#include "CodeBase/Menu/GameplayView.h"
#include "CodeBase/Menu/MenuView.h"
#include "CodeBase/Menu/UI_Controller.h"
#include "Scenes/BoosterUi.h"
#include "Scenes/ChallengesUi.h"
#include "Scenes/CommentsFeed.h"
#include "Scenes/ContentRoots.h"
#include "Scenes/CornerButtons.h"
#include "Scenes/HeaderUi.h"
#include "Scenes/LevelUpUi.h"
#include "Scenes/MapPanel.h"
#include "Scenes/MenuUi.h"
#include "Scenes/PlayUi.h"
#include "Scenes/PurchasesUi.h"
#include "Scenes/RoomWorld.h"
#include "Scenes/SceneCheck.h"
#include "Scenes/SceneNames.h"
#include "Scenes/ShopUi.h"
#include "Scenes/StuntSets.h"
#include "engine/GameObject.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/render/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace Scenes {

namespace {

struct Challenges {
  CodeBase::ChallengesView* panel = nullptr;
  CodeBase::ChallengeActivator* activator = nullptr;
};

Challenges BuildChallenges(const ContentRoots& roots, const PlayPanel& play, engine::GameObject& character,
                           CodeBase::LevelUpButton* levelUpButton, const engine::AssetDatabase& data,
                           const SceneCheck& check) {
  CodeBase::ChallengesView& panel = BuildChallengesPanel(*roots.ui, levelUpButton);
  CodeBase::ChallengeActivator& activator =
      BuildChallengeActivator(*roots.world, character.GetComponent<engine::Animator>(), &panel, check);
  activator._default = data.Get<CodeBase::Challenge>(kHomeDefaultChallenge);
  AddSpaghettiSet(activator, *play.area, *roots.world, data, check);
  AddStuntSets(activator, *play.area, *roots.world, data, check);
  GiveSetsToPlayPanel(activator, *play.gameplay);
  panel._challenges =
      ChallengesWithSets(activator, data, std::vector<const char*>(std::begin(kHomeChallenges), std::end(kHomeChallenges)));
  ReportChallengesWithoutSet(activator, check);
  return {&panel, &activator};
}

}  // namespace

void BuildHomeScene(const SceneCheck& check) {
  const ContentRoots roots = BuildContentRoots(engine::Color::FromHex("#F4EDE4"));
  const engine::AssetDatabase& data = engine::AssetDatabase::Shared();
  engine::ui::RectTransform& ui = *roots.ui;

  const Header header = BuildHeader(ui);
  CodeBase::PlayerProfileView& profile = BuildProfileCard(ui);
  CodeBase::MenuView& menu = BuildHomeMenu(ui);
  engine::ui::Button& mapButton = BuildMenuMapButton(menu);
  const CornerButtons corner = BuildCornerButtons(ui);
  // The controller answers the corner buttons itself.
  corner.settings->onClick.RemoveAllListeners();
  corner.credits->onClick.RemoveAllListeners();
  BuildCommentsFeed(ui, data, kHomeComments, check);

  const PlayPanel play = BuildPlayPanel(ui);
  CodeBase::WinnerView& results = BuildResultsPanel(ui);
  CodeBase::ShopView& bloggers = BuildBloggersShop(ui, data, check);
  CodeBase::CategoryShopView& house = BuildHouseShop(ui, data, check);
  bloggers._levelUpButton = header.levelUpButton;
  house._levelUpButton = header.levelUpButton;
  CodeBase::MapView& map = BuildMap(ui, data, check);
  const BoosterUi boosters = BuildBoosterUi(ui, data, check);

  BuildRoom(*roots.world, house, house._categories, check);
  engine::GameObject& character = BuildCharacter(*roots.world, bloggers, bloggers._items.size());
  CodeBase::PurchasesView& purchases = BuildPurchasesPanel(ui, data, check);
  const Challenges challenges = BuildChallenges(roots, play, character, header.levelUpButton, data, check);
  CodeBase::SpawnCountersEffectSystem& effects = BuildEffects(ui, play);
  RaiseAboveFlights(*boosters.panel);
  CodeBase::LevelUpView& levelUp = BuildLevelUpUi(ui, data, check);

  auto& controller = engine::GameObject::Create("SceneController").AddComponent<CodeBase::UI_Controller>();
  controller._menuView = &menu;
  controller._gameplayView = play.gameplay;
  controller._bloggersShopView = &bloggers;
  controller._winnerView = &results;
  controller._timerView = play.timer;
  controller._statsView = header.stats;
  controller._puchasesView = &purchases;
  controller._profileView = &profile;
  controller._bosterGiverView = boosters.giver;
  controller._settingsButton = corner.settings;
  controller._aboutAuthorsButton = corner.credits;
  controller._mapView = &map;
  controller._mapButton = &mapButton;
  controller._effectSpawner = &effects;
  controller._levelUpView = &levelUp;
  controller._playerAnimator = challenges.activator->_playerAnimator;
  controller._houseShopView = &house;
  controller._challengesView = challenges.panel;
  controller._character = &character;
}

}  // namespace Scenes
