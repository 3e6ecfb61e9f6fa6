#pragma once
// One sliding arrow: placed at its start in the arrows container, it moves its own local x to
// the end at a constant speed by a linear tween in game time, and removes itself when it gets
// there. The game changes its speed by scaling the tween's time scale.
#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace CodeBase {

class SwipeArrow : public engine::Component {
 public:
  enum class Dir { Left = 0, Right = 1, Up = 2, Down = 3 };

  engine::Ref<engine::ui::RectTransform> rect;
  engine::Ref<engine::ui::Image> image;

  Dir direction() const { return direction_; }
  std::uint32_t SessionId() const { return sessionId_; }
  bool Resolved() const { return resolved_; }
  // The x as of the latest motion step, in the container's space.
  float X() const { return _x; }
  const engine::Tween& MotionTween() const { return _tween; }

  // Takes its own rectangle and image; the image never takes a press.
  void OnAttach() override;

  void Init(Dir dir, engine::Vec2 localStart, float endX, float initialSpeed, std::uint32_t sessionId,
            const std::string& sprite, engine::Color color);
  // Multiplies the motion's time scale while it runs.
  void ScaleSpeed(float factor);
  // Both mark the arrow resolved, stop its motion without completing it and destroy its object.
  void ResolveHit();
  void ResolveKill();

 private:
  void Resolve();

  Dir direction_ = Dir::Left;
  std::uint32_t sessionId_ = 0;
  bool resolved_ = false;
  engine::Tween _tween;
  float _x = 0;
};

}  // namespace CodeBase
