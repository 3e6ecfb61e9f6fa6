#pragma once
// What the play panel initialises an event-driven mini-game with: a service root whose levels have
// the factors 1, 1.5 and 1.25, the gameplay views counter, a booster giver and a subscribers view
// whose events the tests raise, the floating scores' parent and a tap area to hide.
#include <string>
#include <vector>

#include "CodeBase/Counters/Counter.h"
#include "CodeBase/Counters/SubscribersView.h"
#include "CodeBase/Gameplay/Boosters/BoosterGiverView.h"
#include "CodeBase/Gameplay/LikePrefabs.h"
#include "CodeBase/QTE/BaseScoringSlider.h"
#include "ServiceRoot.h"
#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace testsupport {

class AdapterScene {
 public:
  explicit AdapterScene(engine::ui::RectTransform& canvas) {
    services.configs.levels = {{100, 1.0f}, {300, 1.5f}, {600, 1.25f}};
    scores = &engine::ui::RectTransform::Create("Scores", canvas).Owner();
    tap = &engine::ui::RectTransform::Create("Tap", canvas).Owner();
    subscribersView = &engine::GameObject::Create("Subscribers").AddComponent<CodeBase::SubscribersView>();
    boosters = &engine::GameObject::Create("Boosters").AddComponent<CodeBase::BoosterGiverView>();
    viewsSub_ = views.onValueChanged.Subscribe([this](int) { ++viewsEvents; });
  }

  // Initialises the mini-game as the play panel does at scene build, and counts its outcomes.
  void Initialize(CodeBase::BaseScoringSlider& slider) {
    slider.Initialize(CodeBase::LikeFxPrefab(), views, scores, *boosters, *subscribersView);
    slider.Bag().Add(slider.onSuccess.Subscribe([this] { ++successes; }));
    slider.Bag().Add(slider.onFail.Subscribe([this] { ++fails; }));
  }

  // The texts of the floating scores shown so far, oldest first.
  std::vector<std::string> ScoreTexts() const {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < scores->ChildCount(); ++i) {
      const engine::GameObject& c = scores->Child(i);
      if (c.IsDestroyed()) continue;
      if (auto* t = c.GetComponentInChildren<engine::ui::Text>(true)) out.push_back(t->text);
    }
    return out;
  }
  void LevelUp(int level) { subscribersView->onBarFill.Raise(level); }
  void Booster(CodeBase::BoosterType type, bool on) {
    (on ? boosters->onContiniousActivate : boosters->onContiniousTimeout).Raise(type);
  }

  ServiceRoot services;
  CodeBase::Counter views{0};
  int viewsEvents = 0, successes = 0, fails = 0;
  engine::GameObject* scores = nullptr;
  engine::GameObject* tap = nullptr;
  CodeBase::SubscribersView* subscribersView = nullptr;
  CodeBase::BoosterGiverView* boosters = nullptr;

 private:
  engine::Subscription viewsSub_;
};

}  // namespace testsupport
