/*
 * Makes an offer button from its template and wires its click to the caller's callback. Create
 * copies the template under the strip, resets the copy's transform and subscribes the click;
 * FrameSprite later reads the look back from the finished button.
 */
#include "CodeBase/Gameplay/Boosters/BoosterItem.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Image.h"

namespace CodeBase {

BoosterItem* BoosterItem::Create(const engine::Prefab& itemTemplate, engine::GameObject* panel,
                                 std::function<void()> onClick) {
  if (!panel || !itemTemplate.IsSet()) {
    engine::Log::Warning("BoosterItem.Create: no offer strip or no button template");
    return nullptr;
  }
  BoosterItem* item = engine::Instantiate<BoosterItem>(itemTemplate, panel);
  if (!item) return nullptr;
  engine::GameObject& copy = item->Owner();
  copy.SetPosition({0, 0, 0});
  copy.SetRotation(0);
  copy.SetLocalScale({1, 1, 1});
  // A template without a button still yields an item: it shows in the strip but no click reaches
  // onClick.
  if (engine::ui::Button* button = item->_boosterButton.Get()) {
    item->Bag().Add(button->onClick.Subscribe([onClick = std::move(onClick)] {
      if (onClick) onClick();
    }));
  } else {
    engine::Log::Warning("BoosterItem '" + copy.Name() + "': no _boosterButton");
  }
  return item;
}

std::string BoosterItem::FrameSprite() const {
  engine::ui::Button* button = _boosterButton.Get();
  // The image is looked up on the button's own object, so an icon on a child is not taken for the
  // frame.
  engine::ui::Image* image = button ? button->Owner().GetComponent<engine::ui::Image>() : nullptr;
  return image ? image->sprite : std::string();
}

}  // namespace CodeBase
