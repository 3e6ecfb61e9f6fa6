#pragma once
// The profile card: the avatar and the name of the blogger the bloggers shop last applied. It
// subscribes before the shop is constructed, so the shop's opening fills it.
#include "CodeBase/Shops/ItemData.h"
#include "CodeBase/Shops/ShopView.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/localisation/LocalizedText.h"
#include "engine/ui/Image.h"

namespace CodeBase {

class PlayerProfileView : public engine::Component {
 public:
  // Scene data.
  engine::Ref<engine::ui::Image> _playerAvatar;
  engine::Ref<engine::LocalizedText> _playerName;  // follows the selected language

  void Construct(ShopView* shopView);

 private:
  void ApplyProfile(const ItemData& data);

  engine::Ref<ShopView> _shopView;
};

}  // namespace CodeBase
