#pragma once
// A practically invisible touch surface over a lane that hands each press to the rhythm game,
// which finds the lane from where the press landed.
#include "CodeBase/QTE/Rhythm/RhythmGameplay.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/PointerEvents.h"

namespace CodeBase {

class RhythmLaneButton : public engine::Component,
                         public engine::ui::IPointerDownHandler,
                         public engine::ui::IPointerClickHandler {
 public:
  int laneIndex = 0;  // stored only
  engine::Ref<RhythmGameplay> gameplay;

  void Awake() override;
  void OnPointerDown(const engine::ui::PointerEventData& e) override;
  void OnPointerClick(const engine::ui::PointerEventData&) override {}

  void SetRaycastSurface(bool ensure, float alpha) {
    ensureRaycastGraphic = ensure;
    invisibleAlpha = alpha;
  }

 private:
  // Raycast
  bool ensureRaycastGraphic = true;
  float invisibleAlpha = 0.001f;
};

}  // namespace CodeBase
