// The home scene: the room, seen through the camera against its warm background, and the
// interface canvas over it.
#include <vector>

#include "Scenes/ChallengesUi.h"
#include "Scenes/ContentRoots.h"
#include "Scenes/CornerButtons.h"
#include "Scenes/MapPanel.h"
#include "Scenes/SceneCheck.h"
#include "Scenes/SceneNames.h"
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

// The character's animator (`World/Character`).
engine::Animator& CharacterAnimator(engine::GameObject& world) {
  engine::GameObject* character = world.Find("Character");
  if (!character) character = &engine::GameObject::Create("Character", &world);
  if (engine::Animator* animator = character->GetComponent<engine::Animator>()) return *animator;
  return character->AddComponent<engine::Animator>();
}

void BuildChallenges(const ContentRoots& roots, const engine::AssetDatabase& data, const SceneCheck& check) {
  CodeBase::ChallengesView& panel = BuildChallengesPanel(*roots.ui, nullptr);
  CodeBase::ChallengeActivator& activator =
      BuildChallengeActivator(*roots.world, &CharacterAnimator(*roots.world), &panel, check);
  activator._default = data.Get<CodeBase::Challenge>(kHomeDefaultChallenge);
  AddSpaghettiSet(activator, PlayArea(*roots.ui), *roots.world, data, check);
  panel._challenges =
      ChallengesWithSets(activator, data, std::vector<const char*>(std::begin(kHomeChallenges), std::end(kHomeChallenges)));
  ReportChallengesWithoutSet(activator, check);
}

}  // namespace

void BuildHomeScene(const SceneCheck& check) {
  ContentRoots roots = BuildContentRoots(engine::Color::FromHex("#F4EDE4"));
  const engine::AssetDatabase& data = engine::AssetDatabase::Shared();
  BuildCornerButtons(*roots.ui);
  BuildMap(*roots.ui, data, check);
  BuildChallenges(roots, data, check);
}

}  // namespace Scenes
