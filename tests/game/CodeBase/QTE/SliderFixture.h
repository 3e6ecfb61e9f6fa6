#pragma once
// What a mini-game is initialised with in a scene: a service root whose levels have the factors
// 1, 1.5 and 2 (and 0 at level 3), the gameplay views counter, a booster giver and a subscribers
// view whose events the tests raise themselves, and a canvas with the floating scores' parent.
#include <memory>
#include <string>
#include <vector>

#include "CodeBase/Counters/Counter.h"
#include "CodeBase/Counters/SubscribersView.h"
#include "CodeBase/Gameplay/Boosters/BoosterGiverView.h"
#include "CodeBase/Gameplay/LikePrefabs.h"
#include "CodeBase/QTE/BaseScoringSlider.h"
#include "ServiceRoot.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace testsupport {

class SliderScene {
 public:
  SliderScene() {
    services.configs.levels.push_back({1000, 0.0f});
    auto& ui = engine::ui::RectTransform::Create("UI");
    ui.Owner().AddComponent<engine::ui::Canvas>();
    canvas = &ui;
    scores = &engine::ui::RectTransform::Create("Scores", ui).Owner();
    subscribersView = &engine::GameObject::Create("Subscribers").AddComponent<CodeBase::SubscribersView>();
    boosters = &engine::GameObject::Create("Boosters").AddComponent<CodeBase::BoosterGiverView>();
    engine::Random::Shared().Seed(1234);
    viewsSub_ = views.onValueChanged.Subscribe([this](int) { ++viewsEvents; });
  }

  // A mini-game of type T on its own object under the canvas, with `config`, initialised.
  template <class T>
  T& Make(const CodeBase::BaseScoringSlider::ScoringSliderConfig* config) {
    auto& rect = engine::ui::RectTransform::Create(std::string("Slider") + std::to_string(made_++), *canvas);
    T& slider = rect.Owner().template AddComponent<T>();
    slider.config = config;
    slider.Initialize(CodeBase::LikeFxPrefab(), views, scores, *boosters, *subscribersView);
    slider.Bag().Add(slider.onSuccess.Subscribe([this] { ++successes; }));
    slider.Bag().Add(slider.onFail.Subscribe([this] { ++fails; }));
    return slider;
  }

  // The texts of the floating scores shown so far, oldest first, with their positions.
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

  engine::Engine e;
  ServiceRoot services;
  CodeBase::Counter views{0};
  int viewsEvents = 0, successes = 0, fails = 0;
  engine::ui::RectTransform* canvas = nullptr;
  engine::GameObject* scores = nullptr;
  CodeBase::SubscribersView* subscribersView = nullptr;
  CodeBase::BoosterGiverView* boosters = nullptr;

 private:
  int made_ = 0;
  engine::Subscription viewsSub_;
};

}  // namespace testsupport
