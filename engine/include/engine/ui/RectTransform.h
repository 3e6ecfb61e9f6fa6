#pragma once
// A UI rectangle. It takes over its object's local position: the position of the pivot in the
// parent's rectangle follows from the anchors, the anchored position and the parent's size, and
// is resolved on every read, so sizes and layout are right whenever they are asked for.
#include <array>
#include <string>

#include "engine/GameObject.h"
#include "engine/TransformReadScope.h"
#include "engine/ui/Rect.h"

namespace engine::ui {

class RectTransform : public Component, public LocalPositionHook {
 public:
  RectTransform() = default;
  ~RectTransform() override;

  // New object with a RectTransform under `parent` (a root when null).
  static RectTransform& Create(std::string name, GameObject* parent = nullptr);
  static RectTransform& Create(std::string name, RectTransform& parent) { return Create(std::move(name), &parent.Owner()); }

  Vec2 AnchorMin() const { return anchorMin_; }
  Vec2 AnchorMax() const { return anchorMax_; }
  Vec2 Pivot() const { return pivot_; }
  Vec2 AnchoredPosition() const { return anchoredPosition_; }
  Vec2 SizeDelta() const { return sizeDelta_; }
  void SetAnchorMin(Vec2 v) { TransformReadScope::Changed(); anchorMin_ = v; }
  void SetAnchorMax(Vec2 v) { TransformReadScope::Changed(); anchorMax_ = v; }
  void SetAnchors(Vec2 min, Vec2 max) {
    TransformReadScope::Changed();
    anchorMin_ = min;
    anchorMax_ = max;
  }
  void SetPivot(Vec2 v) { TransformReadScope::Changed(); pivot_ = v; }
  void SetAnchoredPosition(Vec2 v) { TransformReadScope::Changed(); anchoredPosition_ = v; }
  void SetSizeDelta(Vec2 v) { TransformReadScope::Changed(); sizeDelta_ = v; }
  // Anchors (0,0)-(1,1), no offsets: fills the parent.
  void Stretch();
  // Anchors and pivot at one point of the parent, with a fixed size and offset.
  void Place(Vec2 anchorAndPivot, Vec2 size, Vec2 position = {});

  // Local rectangle, relative to the pivot (x = -pivot.x * width).
  Rect GetRect() const;
  Vec2 Size() const;
  // Size from the anchors and sizeDelta alone, before this object's own layout group fits it.
  Vec2 AnchoredSize() const;
  // On a root canvas: the rectangle is the screen's, whatever the parents' transforms.
  bool IsCanvasRoot() const;
  // [0] bottom-left, [1] top-left, [2] top-right, [3] bottom-right, in world space (screen pixels
  // on an overlay canvas).
  std::array<Vec3, 4> GetWorldCorners() const;
  // Rectangle of the parent this one is placed in; zero size at a root without a canvas.
  Rect ParentRect() const;
  RectTransform* ParentRectTransform() const;

  // LocalPositionHook
  Vec3 ResolveLocalPosition() const override;
  void AssignLocalPosition(Vec3 local) override;
  bool IgnoresParentTransform() const override { return IsCanvasRoot(); }

  void OnAttach() override;

 private:
  Vec2 anchorMin_{0.5f, 0.5f}, anchorMax_{0.5f, 0.5f}, pivot_{0.5f, 0.5f};
  Vec2 anchoredPosition_{};
  Vec2 sizeDelta_{100, 100};
  float z_ = 0;
  // What was resolved inside a transform read scope (see TransformReadScope).
  mutable std::uint64_t sizeStamp_ = 0, positionStamp_ = 0, canvasRootStamp_ = 0;
  mutable Vec2 size_{};
  mutable Vec3 position_{};
  mutable bool canvasRoot_ = false;
  Vec2 ResolveSize() const;
  Vec3 ResolvePosition() const;
  // The reference point of the anchors in the parent's local space, and the size, before any
  // layout group of the parent has its say.
  Vec2 AnchorReference(const Rect& parent) const;
  bool LayoutSlot(Vec2& pivotPosition, Vec2& size) const;
};

}  // namespace engine::ui
