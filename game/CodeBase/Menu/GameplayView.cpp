/*
 * Connects the taps, the mini-games, the likes maker and the displays of one challenge. The
 * four-argument Construct stores the shared counters, prepares the mini-games and then calls the
 * plain Construct, which ties the displays to those counters. From then on a change of a counter
 * redraws its display through onValueChanged. Each Show starts a delayed fade whose end raises
 * onStart.
 */
#include "CodeBase/Menu/GameplayView.h"

#include <string>

#include "engine/Log.h"

namespace CodeBase {

void GameplayView::Construct(Counter& views, Counter& likes, BoosterGiverView& boosters,
                             SubscribersView& subscribersView) {
  _views = &views;
  _likes = &likes;

  UI_Pointer* tap = _tapButton.Get();
  if (!tap) engine::Log::Error("GameplayView '" + Owner().Name() + "': _tapButton is not set; no tap reaches a mini-game");
  for (const engine::Ref<BaseScoringSlider>& ref : _sliders) {
    BaseScoringSlider* slider = ref.Get();
    if (!slider) {
      engine::Log::Error("GameplayView '" + Owner().Name() + "': an entry of _sliders is not set");
      continue;
    }
    slider->Initialize(_likeFX, *_views, _scoreParent.Get(), boosters, subscribersView);
    // Each mini-game gets its own subscription. The lambda copies the reference and resolves it at
    // every tap, so it does not depend on the loop variable.
    if (tap)
      Bag().Add(tap->onPointerUp.Subscribe([ref](const engine::ui::PointerEventData& eventData) {
        if (BaseScoringSlider* s = ref.Get()) s->HandleInput(eventData);
      }));
  }

  if (LikesMaker* maker = _likesMaker.Get()) {
    engine::Ref<GameplayView> self(this);
    maker->Construct(_views, boosters, subscribersView, [self] {
      if (GameplayView* v = self.Get()) v->AddLike();
    });
  } else {
    engine::Log::Error("GameplayView '" + Owner().Name() + "': _likesMaker is not set; no likes are made");
  }
  // Must come last: the plain Construct reads _views and _likes, which are null until the
  // assignments above.
  Construct();
}

void GameplayView::Construct() {
  CounterView* views = _viewsCounter.Get();
  CounterView* likes = _likesCounter.Get();
  if (views && _views) {
    views->Construct(_views->CounterValue());
    engine::Ref<CounterView> target = views;
    Bag().Add(_views->onValueChanged.Subscribe([target](int value) {
      if (CounterView* t = target.Get()) t->DrawCounter(value);
    }));
  } else {
    engine::Log::Error("GameplayView '" + Owner().Name() + "': no views display or counter");
  }
  if (likes && _likes) {
    // The scene controller creates the likes counter at 0, so the display starts in step with it.
    likes->Construct(0);
    engine::Ref<CounterView> target = likes;
    Bag().Add(_likes->onValueChanged.Subscribe([target](int value) {
      if (CounterView* t = target.Get()) t->DrawCounter(value);
    }));
  } else {
    engine::Log::Error("GameplayView '" + Owner().Name() + "': no likes display or counter");
  }
  if (engine::ui::Button* hide = _hideButton.Get()) {
    engine::Ref<GameplayView> self(this);
    Bag().Add(hide->onClick.Subscribe([self] {
      if (GameplayView* v = self.Get()) v->StopGameplay();
    }));
  } else {
    engine::Log::Error("GameplayView '" + Owner().Name() + "': _hideButton is not set; a challenge cannot be abandoned");
  }
}

void GameplayView::Show() {
  UI_Panel::Show();
  // The area is made inactive and transparent before the routine starts, because the fade climbs
  // from whatever alpha it finds.
  if (engine::ui::CanvasGroup* group = _activeGroup.Get()) {
    group->Owner().SetActive(false);
    group->SetAlpha(0);
  }
  StartRoutine(FadeIn());
}

engine::Routine GameplayView::FadeIn() {
  co_await engine::WaitSeconds(1, engine::TimeDomain::Game);
  engine::ui::CanvasGroup* group = _activeGroup.Get();
  if (!group) {
    engine::Log::Error("GameplayView '" + Owner().Name() + "': _activeGroup is not set");
    // Raised even without a play area, so the controller still starts the timer and the challenge
    // can end.
    onStart.Raise();
    co_return;
  }
  group->Owner().SetActive(true);
  // The fade accumulates in single precision: 33 steps give 0.99, the 34th reaches 1.
  while (group->Alpha() < 1) {
    group->SetAlpha(group->Alpha() + _alphaSpeed);
    // The wait follows the last step too, so onStart comes at the earliest about 1 + 34 * 0.03 =
    // 2.02 s after Show.
    co_await engine::WaitSeconds(_alphaSpeed, engine::TimeDomain::Game);
    // The area may be gone after a wait, so it is fetched again; if it is, the routine ends
    // without onStart and the timer is not started.
    if (!(group = _activeGroup.Get())) co_return;
  }
  onStart.Raise();
}

void GameplayView::Hide() {
  UI_Panel::Hide();
  onHide.Raise();
}

void GameplayView::StopGameplay() { onStop.Raise(); }

void GameplayView::AddLike() {
  if (_likes) _likes->AddCounter(1);
}

void GameplayView::ResetView() {
  if (LikesMaker* maker = _likesMaker.Get()) maker->ResetCounters();
  for (const engine::Ref<BaseScoringSlider>& ref : _sliders)
    if (BaseScoringSlider* slider = ref.Get()) slider->ResetForGameEnd();
}

BaseScoringSlider* GameplayView::GetSliderByIndex(int index) const {
  // With three mini-games, 0 to 2 are valid, while -1 and 3 are logged and give null. An unset
  // entry within the range also gives null, but without a log.
  if (index < 0 || static_cast<std::size_t>(index) >= _sliders.size()) {
    engine::Log::Error("GameplayView '" + Owner().Name() + "': there is no mini-game " + std::to_string(index));
    return nullptr;
  }
  return _sliders[static_cast<std::size_t>(index)].Get();
}

}  // namespace CodeBase
