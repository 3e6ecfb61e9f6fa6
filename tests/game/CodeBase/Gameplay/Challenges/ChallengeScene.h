/*
 * Builds the objects that a challenge test needs and wires them together by writing straight into
 * their fields. The constructor sets up services, music sources, character and activator;
 * AddChallenge and AddSet add assets and scene sets; AddPanel and then BuildPanel add the optional
 * panel. Nothing runs until Frame steps the engine, so the activator's default and the panel must
 * be in place before the first Frame. From there a mini-game's outcome goes through the activator
 * to its set's events, whose listeners write to trace.
 */
#pragma once
// A home scene's challenge part for tests: the service root with music for every track, the
// character with its animator, challenge assets of their own, a stand-in mini-game per scene set
// that counts its shows and hides, and (when asked) the challenges panel with an entry template
// like the scene's, the subscribers view and the level-up button.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CodeBase/Counters/Bar.h"
#include "CodeBase/Counters/Counter.h"
#include "CodeBase/Counters/LevelUpButton.h"
#include "CodeBase/Counters/SubscribersView.h"
#include "CodeBase/Gameplay/Challenges/ChallengeActivator.h"
#include "CodeBase/Gameplay/Challenges/ChallengeItem.h"
#include "CodeBase/Gameplay/Challenges/ChallengesView.h"
#include "CodeBase/Gameplay/PlayerAnimator.h"
#include "ServiceRoot.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/audio/AudioClipLoader.h"
#include "engine/audio/AudioSource.h"
#include "engine/localisation/LocalizedText.h"
#include "engine/render/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace testsupport {

// A mini-game whose outcomes the test raises.
class FakeMiniGame : public CodeBase::BaseScoringSlider {
 public:
  // The callback comes last, after the base class has shown the slider, so a test can use it to
  // look at the scene at the moment the game appears.
  void Show() override {
    ++shows;
    CodeBase::BaseScoringSlider::Show();
    if (whenShown) whenShown();
  }
  void Hide() override {
    ++hides;
    CodeBase::BaseScoringSlider::Hide();
  }
  // Input and movement do nothing, so an outcome arises only when a test calls Succeed or Fail.
  void HandleInput(const engine::ui::PointerEventData&) override {}
  void Succeed() { onSuccess.Raise(); }
  void Fail() { onFail.Raise(); }
  int shows = 0, hides = 0;
  // May stay empty; Show checks it first, because calling an empty std::function throws.
  std::function<void()> whenShown;

 protected:
  void Move() override {}
};

// The returned prefab holds a builder function, and each run of it makes a fresh entry under the
// given parent. All references in the item point to children of that same entry, so copies share
// nothing.
inline engine::Prefab ChallengeEntryPrefab() {
  return {"ChallengeEntry", [](engine::GameObject* parent) -> engine::GameObject& {
            using engine::ui::RectTransform;
            auto& root = RectTransform::Create("Entry", parent);
            auto& item = root.Owner().AddComponent<CodeBase::ChallengeItem>();
            // Captures root by reference, which is fine because the helper is used only while the
            // builder runs.
            auto child = [&](const char* name) -> engine::GameObject& { return RectTransform::Create(name, root).Owner(); };
            item._icon = &child("Icon").AddComponent<engine::ui::Image>();
            auto& frame = child("Frame").AddComponent<engine::ui::Image>();
            // The frame starts switched off, so an entry counts as lit only after something has
            // selected it. Lit reads this same flag.
            frame.SetEnabled(false);
            item._frame = &frame;
            item._selectButton = &child("Select").AddComponent<engine::ui::Button>();
            item._lockPanel = &child("Lock");
            item._newLabel = &child("New");
            item._subscribers = &child("Subscribers").AddComponent<engine::ui::Text>();
            auto& name = child("Name");
            name.AddComponent<engine::ui::Text>();
            item._localizeChallengeName = &name.AddComponent<engine::LocalizedText>();
            root.Owner().SetLocalPosition({30, 40, 0});  // a layout parent's placement, undone by Construct
            return root.Owner();
          }};
}

// Owns the engine, the services, the challenge assets and the counters. The raw pointers refer to
// components living on the engine's game objects and must not be deleted; those for the panel stay
// null until AddPanel.
class ChallengeScene {
 public:
  ChallengeScene() {
    // BuildPanel takes the bar's size from the first level, so this list must not be empty.
    services.configs.levels = {{1000, 1}, {5000, 1}, {20000, 1}};
    services.pooler->_music = {{CodeBase::MusicType::Spaghetti, "audio/music_1.wav", 1},
                               {CodeBase::MusicType::Pump, "audio/music_2.wav", 1},
                               {CodeBase::MusicType::Guitar, "audio/music_3.wav", 1},
                               {CodeBase::MusicType::Dance, "audio/music_4.wav", 1}};
    services.pooler->SetClipLoader(loader);
    // Goes over the addresses of the pooler's two slots, so the assignment in the loop fills the
    // pooler's own fields. Two sources are needed for one track to fade out while the other fades
    // in.
    for (engine::Ref<engine::AudioSource>* slot : {&services.pooler->_musicA, &services.pooler->_musicB}) {
      auto& source = engine::GameObject::Create("Music", &services.pooler->Owner()).AddComponent<engine::AudioSource>();
      source.SetOutput(&services.mixer, engine::AudioGroup::Music);
      *slot = &source;
      // Remembered for the destructor, which has to unhook these sources from the mixer.
      musicPlayers_.emplace_back(&source);
    }
    auto& character = engine::GameObject::Create("Character");
    animator = &character.AddComponent<engine::Animator>();
    player = &character.AddComponent<CodeBase::PlayerAnimator>();
    player->_animator = animator;
    activator = &engine::GameObject::Create("ChallengeActivator").AddComponent<CodeBase::ChallengeActivator>();
    // The character is built first because the activator needs its player here.
    activator->_playerAnimator = player;
  }

  ~ChallengeScene() {
    // Members are destroyed in reverse order, so services goes before the engine that holds the
    // sources. Without this step a source could still point to a mixer that is gone. A source
    // already destroyed gives null from its Ref and is skipped.
    for (const auto& musicPlayer : musicPlayers_)
      if (engine::AudioSource* source = musicPlayer.Get()) source->SetOutput(nullptr, engine::AudioGroup::Music);
  }
  // A copy would be wrong: the sets' listeners capture this scene's address, and the raw pointers
  // would refer to the objects of the first one.
  ChallengeScene(const ChallengeScene&) = delete;
  ChallengeScene& operator=(const ChallengeScene&) = delete;

  // A challenge asset of its own, with an animation set named after it.
  const CodeBase::Challenge& AddChallenge(const std::string& name, CodeBase::ChallengeType type, int threshold = 0) {
    // Each asset has its own allocation, so the references handed out stay valid while the vector
    // grows. With the name Fishing the sprite becomes icon_Fishing and the name's key is Fishing
    // in the Challenges table. The default threshold of 0 leaves the challenge open at any
    // subscriber count from zero up.
    auto c = std::make_unique<CodeBase::Challenge>();
    c->challengeType = type;
    c->subscribersUnlock = threshold;
    c->challengeSprite = "icon_" + name;
    auto set = std::make_shared<engine::AnimationSet>();
    set->name = name;
    set->states = {{"Idle", "", 1}};
    c->animatorController = set;
    c->localizedChallengeName = {"Challenges", name};
    challenges.push_back(std::move(c));
    // Read from the vector, because c is empty after the move.
    return *challenges.back();
  }

  // The scene set of `type`: a stand-in mini-game (shown, as the scene builds them) and `props` props.
  CodeBase::ChallengeObjects& AddSet(CodeBase::ChallengeType type, CodeBase::MusicType music, int props = 1) {
    // Tests keep the returned reference while they add further sets, so this collection must not
    // move its elements when it grows.
    CodeBase::ChallengeObjects& set = activator->_challengeObjectsCollection.emplace_back();
    set.challengeType = type;
    set.challengeMusic = music;
    const std::string name = CodeBase::ChallengeTypeName(type);
    set.scoringSlider = &engine::GameObject::Create("Game" + name).AddComponent<FakeMiniGame>();
    for (int i = 0; i < props; ++i) {
      auto& prop = engine::GameObject::Create("Prop" + name + std::to_string(i));
      // Props start switched off, so a prop found on later was switched on by the activator.
      prop.SetActive(false);
      set.challengeObjects.emplace_back(&prop);
    }
    // The name is captured by value because the listener outlives this call. A success in the
    // PumpUp set adds the entry "success PumpUp".
    set.onSuccess.AddListener([this, name] { trace.push_back("success " + name); });
    set.onFail.AddListener([this, name] { trace.push_back("fail " + name); });
    return set;
  }

  // The cast is unchecked. It holds only for sets made by AddSet, which puts a FakeMiniGame in the
  // slot, and only while that game still exists.
  static FakeMiniGame& Game(const CodeBase::ChallengeObjects& set) {
    return static_cast<FakeMiniGame&>(*set.scoringSlider.Get());
  }

  // The panel with its list, buttons and level-up badge; entries come with BuildPanel.
  void AddPanel() {
    using engine::ui::RectTransform;
    auto& canvas = RectTransform::Create("UI");
    auto& subsObj = RectTransform::Create("Subscribers", canvas).Owner();
    subscribersView = &subsObj.AddComponent<CodeBase::SubscribersView>();
    auto& levelUpObj = RectTransform::Create("LevelUp", canvas).Owner();
    levelUp = &levelUpObj.AddComponent<CodeBase::LevelUpButton>();
    levelUp->_button = &levelUpObj.AddComponent<engine::ui::Button>();
    auto& badge = RectTransform::Create("Badge", *levelUpObj.GetComponent<RectTransform>()).Owner();
    // Starts hidden, so a visible badge in a test means that something was announced.
    badge.SetActive(false);
    levelUp->_newImage = &badge.AddComponent<engine::ui::Image>();
    auto& panelRect = RectTransform::Create("Challenges", canvas);
    view = &panelRect.Owner().AddComponent<CodeBase::ChallengesView>();
    view->_item = ChallengeEntryPrefab();
    view->_challengesPanel = &RectTransform::Create("List", panelRect).Owner();
    view->_hideButton = &RectTransform::Create("Close", panelRect).Owner().AddComponent<engine::ui::Button>();
    view->_playButton = &RectTransform::Create("Play", panelRect).Owner().AddComponent<engine::ui::Button>();
    view->_levelUpButton = levelUp;
    // Links the panel to the activator, which hears selections through it. Without AddPanel this
    // stays null and the activator starts with its default alone.
    activator->_challengesView = view;
  }

  // The controller's part: the subscribers model, then the panel's entries for `listed`.
  void BuildPanel(int subscribers, const std::vector<const CodeBase::Challenge*>& listed) {
    // Needs AddPanel first, since both views are null before it. A second call would destroy the
    // counter and the bar that the subscribers view was constructed with, so it is meant to be
    // called once per scene.
    subsCounter = std::make_unique<CodeBase::Counter>(subscribers);
    bar = std::make_unique<CodeBase::Bar>(subscribers, services.configs.levels[0].requiredSubscribers);
    {
      engine::LogCapture quiet;  // the subscribers view has no displays here
      subscribersView->Construct(0, *subsCounter, *bar);
    }
    // The list has to be filled before Construct, which makes the entries from it. The log capture
    // has ended by now, so messages from the panel are not swallowed.
    view->_challenges = listed;
    view->Construct(*subscribersView);
  }

  // Entries are the list's children in the order given to BuildPanel. Nothing checks the index, so
  // it must be below the number of listed challenges.
  CodeBase::ChallengeItem& Entry(std::size_t i) const {
    return *view->_challengesPanel->Child(i).GetComponent<CodeBase::ChallengeItem>();
  }
  bool Lit(std::size_t i) const { return Entry(i)._frame->IsEnabled(); }

  // A sixtieth of a second per call, so sixty calls make up one second of game time.
  void Frame() { e.Step(1.0 / 60); }

  // Declared first, hence destroyed last: the services and counters below go while the engine's
  // objects still exist.
  engine::Engine e;
  ServiceRoot services;
  engine::AudioClipLoader loader{BLOGGER_TEST_DATA_DIR};
  engine::Animator* animator = nullptr;
  CodeBase::PlayerAnimator* player = nullptr;
  CodeBase::ChallengeActivator* activator = nullptr;
  CodeBase::ChallengesView* view = nullptr;
  CodeBase::SubscribersView* subscribersView = nullptr;
  CodeBase::LevelUpButton* levelUp = nullptr;
  std::unique_ptr<CodeBase::Counter> subsCounter;
  std::unique_ptr<CodeBase::Bar> bar;
  std::vector<std::unique_ptr<CodeBase::Challenge>> challenges;
  std::vector<std::string> trace;

 private:
  std::vector<engine::Ref<engine::AudioSource>> musicPlayers_;
};

}  // namespace testsupport
