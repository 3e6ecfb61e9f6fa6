#pragma once
// Keeps switched on, among the children of one parent, the one that belongs to the item shown in
// one category: child i for item i. It takes its first state from the live progress record (the
// shop's opening events come before its first frame), then follows every OnSelected of its
// category, so a preview shows in the scene until it is bought or reverted.
#include "CodeBase/Progress/ItemCategory.h"
#include "CodeBase/Shops/BaseShop.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace CodeBase {

class ItemActivator : public engine::Component {
 public:
  // Scene data.
  engine::Ref<BaseShop> _shop;
  engine::Ref<engine::GameObject> _skinParent;
  ItemCategory _category = ItemCategory::Skin;

  void Start() override;
  // The OnSelected handler; other categories are ignored. An id without a child is an error of
  // the data: it is logged and nothing switches.
  void SelectSkin(int id, ItemCategory category);

  int SelectedId() const { return _selectedId; }

 private:
  void InitializeFromProgress();

  int _selectedId = 0;
};

}  // namespace CodeBase
