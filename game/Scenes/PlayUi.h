#pragma once
// The panels of the road of one challenge, shared by both content scenes:
// - `Play`, the play panel (inactive): its play area `Area` (the tap area `Tap`, the views and
//   likes displays `Views`, `Likes`, the likes progress `LikesProgress`, and the mini-games the
//   caller adds), the abandon button `Close` over it, and the challenge timer `Timer` (with `Text`
//   and its clock), a child of the panel so it leaves with it;
// - `Results`, the results panel (inactive): the five displays `Views`, `Likes`, `Money`, `Coins`,
//   `Subscribers` (each with `Value`) and the claim buttons `Claim` and `ClaimX2`;
// - `Effects`, the scene's coin-flight system, on no panel that hides: the layer the coins and the
//   likes maker's icons fly in, drawn above the panels built before it and beneath the modal
//   pop-ups built after it.
namespace engine::ui {
class RectTransform;
}

namespace CodeBase {
class GameplayView;
class SpawnCountersEffectSystem;
class TimerView;
class WinnerView;
}  // namespace CodeBase

namespace Scenes {

struct PlayPanel {
  CodeBase::GameplayView* gameplay = nullptr;
  CodeBase::TimerView* timer = nullptr;
  engine::ui::RectTransform* area = nullptr;  // where the mini-games go
};

// The mini-games are added to `area` and to the panel's `_sliders` by the caller; the close
// button is drawn over them.
PlayPanel BuildPlayPanel(engine::ui::RectTransform& ui);
CodeBase::WinnerView& BuildResultsPanel(engine::ui::RectTransform& ui);
// Also makes `play`'s likes maker send its icons through the layer.
CodeBase::SpawnCountersEffectSystem& BuildEffects(engine::ui::RectTransform& ui, const PlayPanel& play);

}  // namespace Scenes
