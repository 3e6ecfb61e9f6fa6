#pragma once
namespace engine {
class GameObject;
}

namespace CodeBase {

// Makes the object's image a touch surface of `alpha` (adding one when there is none), keeping
// its red, green and blue: it takes presses while practically invisible (alpha never affects
// hit testing).
void MakeInvisibleTouchSurface(engine::GameObject& obj, float alpha);

}  // namespace CodeBase
