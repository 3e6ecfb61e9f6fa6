/*
 * Builds the challenge selection panel and, in the world, an activator that gets a set of props,
 * slider, effects and listeners for each challenge type added. Order matters:
 * BuildChallengeActivator settles the player animator that AddChallengeSet reads, and the sets
 * must exist before GiveSetsToPlayPanel copies their sliders or ChallengesWithSets filters by
 * them. ReportChallengesWithoutSet belongs at the end, as it compares the finished sets with the
 * default and listed challenges. AddSpaghettiSet builds a whole mini-game, passes its scoring zone
 * to AddChallengeSet and extends the set it gets back.
 */
#include "Scenes/ChallengesUi.h"

#include <string>

#include "CodeBase/Gameplay/Challenges/ChallengeItem.h"
#include "CodeBase/Gameplay/EmojiController.h"
#include "CodeBase/Gameplay/PlayerAnimator.h"
#include "CodeBase/QTE/Configs/VerticalSliderConfig.h"
#include "CodeBase/QTE/VerticalSliderScoringZone.h"
#include "Scenes/StuntProps.h"
#include "Scenes/PointerTrack.h"
#include "Scenes/UiKit.h"
#include "engine/localisation/LocalizedText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace Scenes {

namespace {

using engine::Color;
using engine::ui::RectTransform;

// Shared by the entry prefab and the list's grid cells, so the two stay the same size. Offsets
// inside an entry are worked out from these as well.
constexpr float kEntryWidth = 260, kEntryHeight = 330;
constexpr float kPanelHeight = 1200;
// In the world: the spaghetti in the character's hands.
constexpr engine::Vec2 kSpaghettiAt{0, -3.4f};

}  // namespace

// Describes one list entry; the function inside builds a fresh one at each use and fills its
// ChallengeItem with that entry's own parts. Children are made from back to front, so the lock's
// veil covers the picture and the badge lies over both.
engine::Prefab ChallengeEntryPrefab() {
  return {"ChallengeEntry", [](engine::GameObject* parent) -> engine::GameObject& {
            RectTransform& root = RectTransform::Create("Entry", parent);
            root.SetSizeDelta({kEntryWidth, kEntryHeight});
            auto& item = root.Owner().AddComponent<CodeBase::ChallengeItem>();
            engine::ui::Button& select = Kit::MakeButton(root, Color::FromHex("#F7F7FA"));
            item._selectButton = &select;

            // The picture is the stunt alone, in its colour; the light disc is drawn beneath it,
            // so a locked entry's black picture still shows the stunt.
            RectTransform& disc = Kit::Box("Disc", root, {40, kEntryHeight - 24}, {180, 180});
            Kit::Picture(disc, "circle", Color::FromHex("#E3E7F2"));
            RectTransform& icon = Kit::Box("Icon", root, {40, kEntryHeight - 24}, {180, 180});
            item._icon = &Kit::Picture(icon, "circle", Kit::CardWhite());

            // Entry positions are top left corners with y pointing up. The picture spans 306 down
            // to 126 and the name 116 down to 60, which leaves 10 between them.
            RectTransform& name = Kit::Box("Name", root, {10, kEntryHeight - 214}, {kEntryWidth - 20, 56});
            engine::ui::Text& nameText = Kit::Label(name, "Text", "", Kit::kSmall, Kit::Ink(), true);
            auto& binding = nameText.Owner().AddComponent<engine::LocalizedText>();
            item._localizeChallengeName = &binding;

            RectTransform& frame = RectTransform::Create("Frame", root);
            frame.Stretch();
            engine::ui::Image& frameImage = Kit::Picture(frame, "frame", Kit::Level(), true);
            frameImage.SetEnabled(false);  // only a selection lights a frame
            item._frame = &frameImage;

            // Over the picture while locked: a black veil with the lock and the threshold in white.
            RectTransform& lock = RectTransform::Create("Lock", root);
            lock.Stretch();
            Kit::Picture(lock, "card_flat", Color{0, 0, 0, 0.55f}, true);
            // Centred across the entry: 94 + 72 + 94 = 260.
            RectTransform& lockIcon = Kit::Box("Icon", lock, {94, kEntryHeight - 80}, {72, 72});
            Kit::Picture(lockIcon, "icon_lock", Kit::CardWhite());
            item._lockPanel = &lock.Owner();
            RectTransform& threshold = Kit::Box("Subscribers", lock, {20, 74}, {kEntryWidth - 40, 56});
            RectTransform& thresholdIcon = Kit::Box("Icon", threshold, {0, 56}, {56, 56});
            Kit::Picture(thresholdIcon, "icon_subscriber", Kit::CardWhite());
            RectTransform& thresholdText = Kit::Box("Value", threshold, {64, 56}, {kEntryWidth - 104, 56});
            item._subscribers =
                &Kit::Label(thresholdText, "Text", "", Kit::kBody, Kit::CardWhite(), true, engine::TextAlign::MiddleLeft);

            // Sticks out past the entry's top right corner by 10 each way: its left edge is at 150
            // and it is 120 wide, in an entry of 260.
            RectTransform& badge = Kit::Box("New", root, {kEntryWidth - 110, kEntryHeight + 10}, {120, 48});
            Kit::Picture(badge, "pill", Kit::Bad(), true);
            Kit::LocalizedLabel(badge, "Text", {"UI", "New"}, Kit::kSmall, Kit::CardWhite(), true);
            badge.Owner().SetActive(false);
            item._newLabel = &badge.Owner();
            return root.Owner();
          }};
}

// Builds the panel and leaves it hidden. The view's list of challenges is not filled here, while
// the level-up button is only passed on, having been made elsewhere.
CodeBase::ChallengesView& BuildChallengesPanel(RectTransform& ui, CodeBase::LevelUpButton* levelUpButton) {
  RectTransform& panel = RectTransform::Create("Challenges", ui);
  panel.Stretch();
  auto& view = panel.Owner().AddComponent<CodeBase::ChallengesView>();
  Kit::TitledCard(panel, kPanelHeight, {"Challenges", "Title"});
  view._hideButton = &Kit::CloseButton(panel, {Kit::kCardLeft + Kit::kCardWidth, Kit::kCardTop});

  // Room for two rows: 2 * 330 + 30 = 690 of the 700. Three columns with their gaps take 3 * 260 +
  // 2 * 30 = 840.
  RectTransform& list = Kit::Box("List", panel, {Kit::kRowLeft, Kit::kCardTop - 160}, {Kit::kRowWidth, 700});
  auto& grid = list.Owner().AddComponent<engine::ui::GridLayoutGroup>();
  grid.cellSize = {kEntryWidth, kEntryHeight};
  grid.spacing = {30, 30};
  grid.columns = 3;
  grid.childAlignment = engine::TextAlign::UpperCenter;
  view._challengesPanel = &list.Owner();
  view._item = ChallengeEntryPrefab();

  // With 170 on either side, the 500 wide button is centred under the 840 of the columns. Its top
  // is 200 above the card's bottom and it is 150 high, so 50 remains beneath.
  view._playButton = &Kit::TextButton("Play", panel, {Kit::kRowLeft + 170, Kit::kCardTop - kPanelHeight + 200},
                                      {500, 150}, Kit::Money(), {"UI", "Play"});
  view._levelUpButton = levelUpButton;
  panel.Owner().SetActive(false);
  return view;
}

// Must run before any set is added, because AddChallengeSet takes the player animator from the
// activator when it makes its listeners. `character` may be null.
CodeBase::ChallengeActivator& BuildChallengeActivator(engine::GameObject& world, engine::Animator* character,
                                                      CodeBase::ChallengesView* view, const SceneCheck& check) {
  auto& obj = engine::GameObject::Create("Challenges", &world);
  auto& activator = obj.AddComponent<CodeBase::ChallengeActivator>();
  activator._challengesView = view;
  CodeBase::PlayerAnimator* player = nullptr;
  if (character) {
    player = &character->Owner().AddComponent<CodeBase::PlayerAnimator>();
    player->_animator = character;
  } else {
    player = &obj.AddComponent<CodeBase::PlayerAnimator>();
    check.Missing(obj, "_playerAnimator", "no character animator; the character keeps its speed and animations");
  }
  activator._playerAnimator = player;
  return activator;
}

// Adds the spaghetti challenge: a vertical slider in the play area, the common set around it, and
// the prop that reacts to the result. A missing config is reported, but the slider and the set are
// still made.
void AddSpaghettiSet(CodeBase::ChallengeActivator& activator, RectTransform& playArea, engine::GameObject& world,
                     const engine::AssetDatabase& data, const SceneCheck& check) {
  // The vertical slider: its pointer's track and, beside it, the band's container of the same height.
  RectTransform& root = RectTransform::Create("Spaghetti", playArea);
  root.Place({0.5f, 0.5f}, {140, 900}, {380, 0});
  auto& zone = root.Owner().AddComponent<CodeBase::VerticalSliderScoringZone>();
  if (const auto* config = data.Get<SliderScoring::Configs::VerticalSliderConfig>("Scoring/VerticalSliderConfig"))
    zone.config = config;
  else
    check.Missing(root.Owner(), "config", "no Scoring/VerticalSliderConfig asset; the slider scores nothing");
  // The scoring zone works on parts of the track, so the track has to be built before the two
  // fields below can be set.
  const PointerTrack track = BuildPointerTrack(root);
  zone.slider = track.pointer;
  zone.zoneImage = track.band;
  root.Owner().SetActive(false);  // the activator shows the active challenge's mini-game

  CodeBase::ChallengeObjects& set =
      AddChallengeSet(activator, world, CodeBase::ChallengeType::SpaghettiBreak, zone, CodeBase::MusicType::Spaghetti,
                      CodeBase::SoundType::Spaghetti, CodeBase::SoundType::Farting, kStuntEffectsAt);
  // front() is the props object, which AddChallengeSet puts first in the list; the spaghetti is
  // built on it and so shares its visibility.
  CodeBase::SpaghettiBreakController& spaghetti = BuildSpaghettiProp(*set.challengeObjects.front().Get(), kSpaghettiAt);
  engine::Ref<CodeBase::SpaghettiBreakController> prop = &spaghetti;
  // Added after the common listeners of the set. The reference is looked up again at each call, so
  // a prop that no longer exists is skipped.
  set.onSuccess.AddListener([prop] {
    if (CodeBase::SpaghettiBreakController* p = prop.Get()) p->BreakSpaghetti();
  });
  set.onFail.AddListener([prop] {
    if (CodeBase::SpaghettiBreakController* p = prop.Get()) p->ResetSpaghetti();
  });
}

// Creates what every challenge type has in common and appends it to the activator. The returned
// reference points into the activator's collection, so finish with it before adding another set,
// which may move the elements.
CodeBase::ChallengeObjects& AddChallengeSet(CodeBase::ChallengeActivator& activator, engine::GameObject& world,
                                            CodeBase::ChallengeType type, CodeBase::BaseScoringSlider& slider,
                                            CodeBase::MusicType music, CodeBase::SoundType successSound,
                                            CodeBase::SoundType failSound, engine::Vec2 effectsAt) {
  // One `Props` object holds the props of all sets; the first set creates it and later ones find
  // it by name.
  engine::GameObject* allProps = world.Find("Props");
  if (!allProps) allProps = &engine::GameObject::Create("Props", &world);
  auto& props = engine::GameObject::Create(CodeBase::ChallengeTypeName(type), allProps);
  props.SetActive(false);
  CodeBase::FX_Controller& effects = BuildStuntEffects(props, slider, successSound, failSound, effectsAt);

  CodeBase::ChallengeObjects& set = activator._challengeObjectsCollection.emplace_back();
  set.challengeType = type;
  set.scoringSlider = &slider;
  set.challengeMusic = music;
  // Has to stay the first entry, since AddSpaghettiSet relies on front() being the props.
  set.challengeObjects.emplace_back(&props);
  // Both bursts must have been set by BuildStuntEffects, as they are used without a null test.
  // They are hidden like the props and listed with them, so the set names everything that belongs
  // to it.
  for (engine::ParticleEffect* burst : {effects._succesFx.Get(), effects._failFx.Get()}) {
    burst->Owner().SetActive(false);
    set.challengeObjects.emplace_back(&burst->Owner());
  }

  CodeBase::PlayerAnimator* player = activator._playerAnimator.Get();
  engine::Ref<CodeBase::PlayerAnimator> animator = player;
  // The face is looked up once, here, on the animator's object. An EmojiController added to the
  // character later would not be reached by these listeners.
  engine::Ref<CodeBase::EmojiController> face = player ? player->Owner().GetComponent<CodeBase::EmojiController>() : nullptr;
  // Animator and face are tested separately at each call, so a character without a face still
  // plays its action.
  set.onSuccess.AddListener([animator, face] {
    if (CodeBase::PlayerAnimator* p = animator.Get()) p->PlayAction();
    if (CodeBase::EmojiController* f = face.Get()) f->StayHappy();
  });
  set.onFail.AddListener([animator, face] {
    if (CodeBase::PlayerAnimator* p = animator.Get()) p->PlayFail();
    if (CodeBase::EmojiController* f = face.Get()) f->StaySad();
  });
  return set;
}

// Copies the sliders in the order the sets were added. A set added after this call is not in the
// play panel's list, and a second call would append the same sliders again.
void GiveSetsToPlayPanel(const CodeBase::ChallengeActivator& activator, CodeBase::GameplayView& play) {
  for (const CodeBase::ChallengeObjects& set : activator._challengeObjectsCollection)
    play._sliders.push_back(set.scoringSlider);
}

// Keeps the order of `names` and drops, without a report, names with no asset and challenges whose
// type has no set. Called before the sets are added, it would return an empty list.
std::vector<const CodeBase::Challenge*> ChallengesWithSets(CodeBase::ChallengeActivator& activator,
                                                           const engine::AssetDatabase& data,
                                                           const std::vector<const char*>& names) {
  std::vector<const CodeBase::Challenge*> out;
  for (const char* name : names)
    if (const auto* challenge = data.Get<CodeBase::Challenge>(name))
      if (activator.FindSet(challenge->challengeType)) out.push_back(challenge);
  return out;
}

// Only reports and changes nothing. The default and the view's list must be assigned beforehand,
// or there is nothing to compare.
void ReportChallengesWithoutSet(CodeBase::ChallengeActivator& activator, const SceneCheck& check) {
  auto report = [&](const CodeBase::Challenge* challenge, const char* field) {
    // A null challenge is passed over here; a missing default gets its own message below. A
    // challenge that is both the default and listed is reported once for each role.
    if (!challenge || activator.FindSet(challenge->challengeType)) return;
    check.Missing(activator.Owner(), "_challengeObjectsCollection",
                  std::string("no set for ") + CodeBase::ChallengeTypeName(challenge->challengeType) + " (" + field +
                      " " + challenge->AssetName() + "); selecting it changes nothing");
  };
  if (!activator._default)
    check.Missing(activator.Owner(), "_default", "no default challenge; the scene starts without one");
  report(activator._default, "_default");
  if (const CodeBase::ChallengesView* view = activator._challengesView.Get())
    for (const CodeBase::Challenge* challenge : view->_challenges) report(challenge, "listed");
}

}  // namespace Scenes
