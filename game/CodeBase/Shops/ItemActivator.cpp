/*
 * Keeps the scene object of the shown item active. Start() subscribes to the shop if one is set,
 * then takes the first state from the saved selection; from there SelectSkin() moves between
 * children, using _selectedId to know which one to switch off.
 */
#include "CodeBase/Shops/ItemActivator.h"

#include <algorithm>

#include "CodeBase/Infrastructure/Bootstrap.h"
#include "engine/Log.h"

namespace CodeBase {

void ItemActivator::Start() {
  if (BaseShop* shop = _shop.Get())
    // The bag goes with this activator, so a destroyed one leaves the shop's event.
    Bag().Add(shop->OnSelected.Subscribe([this](int id, ItemCategory category) { SelectSkin(id, category); }));
  else
    engine::Log::Warning("ItemActivator '" + Owner().Name() + "': no _shop; it keeps its first state");
  InitializeFromProgress();
}

void ItemActivator::InitializeFromProgress() {
  int saved = 0;
  const Bootstrap* root = Bootstrap::Instance();
  const SaveLoadServive* saves = root ? root->SaveLoadServive() : nullptr;
  if (const Progress* progress = saves ? saves->Progress() : nullptr)
    saved = progress->GetSelectedId(_category, 0);
  else
    engine::Log::Warning("ItemActivator '" + Owner().Name() + "': no progress record; showing item 0");
  engine::GameObject* parent = _skinParent.Get();
  // With no children the clamp below would get an upper bound of -1 under its lower bound of 0,
  // which std::clamp does not allow.
  if (!parent || parent->ChildCount() == 0) {
    _selectedId = 0;
    return;
  }
  // A saved id past the end falls back to the last child: with 4 children a saved 6 gives 3.
  const int target = std::clamp(saved, 0, static_cast<int>(parent->ChildCount()) - 1);
  for (std::size_t i = 0; i < parent->ChildCount(); ++i) parent->Child(i).SetActive(static_cast<int>(i) == target);
  _selectedId = target;
}

void ItemActivator::SelectSkin(int id, ItemCategory category) {
  if (category != _category) return;
  engine::GameObject* parent = _skinParent.Get();
  const int count = parent ? static_cast<int>(parent->ChildCount()) : 0;
  if (id < 0 || id >= count) {
    engine::Log::Error(engine::Log::Format("ItemActivator '{0}': item {1} has no object (the parent has {2})",
                                           Owner().Name(), id, count));
    return;
  }
  // Off before on, so choosing the shown id again leaves its child active.
  if (_selectedId >= 0 && _selectedId < count) parent->Child(static_cast<std::size_t>(_selectedId)).SetActive(false);
  _selectedId = id;
  parent->Child(static_cast<std::size_t>(id)).SetActive(true);
}

}  // namespace CodeBase
