// The forest scene: sky over a lake, seen through the camera, with the character holding the
// equipped rod and the catch display, and the interface canvas over it: the header and profile
// card, the forest menu with the map button, the corner buttons, the comments feed, the play and
// results panels, the shops, the fish catalogue, the map, the booster giver and the purchases
// panel, drawn in that order, then the layer of the coin and like flights, and over everything the
// modal pop-ups, which stop or dim the game: the booster offer, the level-up and the new fish.
// Its controller, on an object of its own created last, wakes after every panel and builds and
// wires them from the saved progress; the fishing challenge starts by itself on the first frame.
#include "CodeBase/Fishing/FishCatcher.h"
#include "CodeBase/Fishing/FishingSystem.h"
#include "CodeBase/Menu/Forest_Ui_Controller.h"
#include "CodeBase/Menu/GameplayView.h"
#include "Scenes/BoosterUi.h"
#include "Scenes/CatalogueUi.h"
#include "Scenes/ChallengesUi.h"
#include "Scenes/CommentsFeed.h"
#include "Scenes/ContentRoots.h"
#include "Scenes/CornerButtons.h"
#include "Scenes/FishingChallenge.h"
#include "Scenes/ForestWorld.h"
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
#include "engine/GameObject.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"

namespace Scenes {

void BuildForestScene(const SceneCheck& check) {
  ContentRoots roots = BuildContentRoots(engine::Color::FromHex("#BFE3F2"));
  const engine::AssetDatabase& data = engine::AssetDatabase::Shared();
  engine::ui::RectTransform& ui = *roots.ui;
  // The lake fills the bottom 35 % of the view, edge to edge.
  const float viewHeight = 2 * roots.camera->orthographicSize;
  const float viewWidth = viewHeight * 9 / 16;
  auto& lake = engine::GameObject::Create("Lake", roots.world).AddComponent<engine::SpriteRenderer>();
  lake.color = engine::Color::FromHex("#3DA5FF");
  lake.size = {viewWidth, viewHeight * 0.35f};
  lake.Owner().SetLocalPosition({0, -viewHeight * 0.5f + lake.size.y * 0.5f, 0});
  // A plank pier from the left shore into the lake, on which the character stands.
  constexpr float kPierTop = -4.0f, kPierThickness = 0.6f;
  auto& pier = engine::GameObject::Create("Pier", roots.world).AddComponent<engine::SpriteRenderer>();
  pier.color = engine::Color::FromHex("#8A5A36");
  pier.size = {viewWidth * 0.55f, kPierThickness};
  pier.sortingOrder = 5;
  pier.Owner().SetLocalPosition({-viewWidth * 0.5f + pier.size.x * 0.5f, kPierTop - kPierThickness * 0.5f, 0});
  const FishCatch fishCatch = BuildFishCatch(*roots.world, viewWidth, viewHeight);

  const Header header = BuildHeader(ui);
  CodeBase::PlayerProfileView& profile = BuildProfileCard(ui);
  CodeBase::ForestMenuView& menu = BuildForestMenu(ui);
  engine::ui::Button& mapButton = BuildMenuMapButton(menu);
  const CornerButtons corner = BuildCornerButtons(ui);
  // The controller answers the corner buttons itself.
  corner.settings->onClick.RemoveAllListeners();
  corner.credits->onClick.RemoveAllListeners();
  BuildCommentsFeed(ui, data, kForestComments, check);

  const PlayPanel play = BuildPlayPanel(ui);
  CodeBase::WinnerView& results = BuildResultsPanel(ui);
  CodeBase::ShopView& bloggers = BuildBloggersShop(ui, data, check);
  CodeBase::ShopView& rods = BuildRodsShop(ui, data, check);
  bloggers._levelUpButton = header.levelUpButton;
  rods._levelUpButton = header.levelUpButton;
  CodeBase::FishingView& catalogue = BuildCatalogue(ui, data, check);
  CodeBase::MapView& map = BuildMap(ui, data, check);
  const BoosterUi boosters = BuildBoosterUi(ui, data, check);
  CodeBase::PurchasesView& purchases = BuildPurchasesPanel(ui, data, check);
  CodeBase::SpawnCountersEffectSystem& effects = BuildEffects(ui, play);
  RaiseAboveFlights(*boosters.panel);
  CodeBase::LevelUpView& levelUp = BuildLevelUpUi(ui, data, check);
  // A pop-up that comes due while the results are open is dropped.
  CodeBase::NewFishPanel& newFish = BuildNewFishPopup(ui, &results.Owner());

  engine::GameObject& character = BuildCharacter(*roots.world, bloggers, bloggers._items.size());
  character.SetLocalPosition({-viewWidth * 0.2f, kPierTop - 0.12f, 0});
  BuildRods(character, rods, *fishCatch.system, rods._items.size());

  // The fishing challenge, the only one here: no panel, so it starts by itself.
  CodeBase::ChallengeActivator& activator =
      BuildChallengeActivator(*roots.world, character.GetComponent<engine::Animator>(), nullptr, check);
  activator._default = data.Get<CodeBase::Challenge>(kForestDefaultChallenge);
  const engine::Vec3 spawn = fishCatch.catcher->_fishSpawn->Position();
  CodeBase::FishingScoringSlider& fishing =
      AddFishingSet(activator, *play.area, *roots.world, {spawn.x, spawn.y}, data, check);
  // Its only set, so the fishing slider is mini-game 0, the one whose successes are catches.
  GiveSetsToPlayPanel(activator, *play.gameplay);
  ReportChallengesWithoutSet(activator, check);

  auto& controller = engine::GameObject::Create("SceneController").AddComponent<CodeBase::Forest_Ui_Controller>();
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
  controller._playerAnimator = activator._playerAnimator;
  controller._fishingView = &catalogue;
  controller._rodsShop = &rods;
  controller._fishCatcher = fishCatch.catcher;
  controller._newFishPanel = &newFish;
  controller._fishingSystem = fishCatch.system;
  controller._fishingScoringSlider = &fishing;
}

}  // namespace Scenes
