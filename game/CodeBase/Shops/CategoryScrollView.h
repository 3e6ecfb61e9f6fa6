#pragma once
// The references of a scrolling tab strip; nothing reads them.
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"

namespace CodeBase {

class CategoryScrollView : public engine::Component {
 public:
  int _visibleCategoryCount = 0;
  engine::Ref<engine::ui::Button> _leftButton;
  engine::Ref<engine::ui::Button> _rightButton;
  std::vector<engine::Ref<engine::ui::Button>> _categoryButtons;
};

}  // namespace CodeBase
