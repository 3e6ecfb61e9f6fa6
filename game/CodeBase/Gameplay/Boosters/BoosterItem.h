#pragma once
// An offer button in the giver's offer strip, copied from its booster's template; a click opens
// the offer panel for that offer.
#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Prefab.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"

namespace CodeBase {

class BoosterItem : public engine::Component {
 public:
  engine::Ref<engine::ui::Button> _boosterButton;  // template data

  // Copies the template under `panel` at the world origin (the strip arranges its children),
  // unrotated and at unit scale, with a click that runs onClick. Null when the template has no
  // BoosterItem or no parent is given.
  static BoosterItem* Create(const engine::Prefab& itemTemplate, engine::GameObject* panel, std::function<void()> onClick);

  // The sprite the button's own image shows: a timed booster's badge wears it as its frame.
  std::string FrameSprite() const;
};

}  // namespace CodeBase
