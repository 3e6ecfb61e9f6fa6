#pragma once
#include "engine/Component.h"

namespace engine::ui {

// Clips drawing and hits of everything below its object to its rectangle (a scroll viewport).
class RectMask : public Component {};

}  // namespace engine::ui
