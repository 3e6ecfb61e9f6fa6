/*
 * Gives each Object a registry slot and a generation, so a stored pair of the two stops resolving
 * once the object is destroyed, even after the slot is reused. The constructor takes a slot,
 * MarkDestroyed invalidates the pair while the memory still exists, and the destructor frees the
 * slot.
 */
#include "engine/Ref.h"

#include <vector>

#include "engine/TransformReadScope.h"

namespace engine {

namespace {
struct SlotEntry {
  Object* object = nullptr;
  std::uint32_t generation = 1;
};
struct Registry {
  std::vector<SlotEntry> slots{SlotEntry{}};  // slot 0 stays empty
  std::vector<std::uint32_t> free;
};
Registry& Reg() {
  static Registry r;
  return r;
}
}  // namespace

Object::Object() {
  Registry& r = Reg();
  if (!r.free.empty()) {
    slot_ = r.free.back();
    r.free.pop_back();
  } else {
    slot_ = static_cast<std::uint32_t>(r.slots.size());
    r.slots.push_back({});
  }
  r.slots[slot_].object = this;
  generation_ = r.slots[slot_].generation;
}

Object::~Object() {
  Registry& r = Reg();
  // MarkDestroyed has already raised the generation of a destroyed object.
  if (!destroyed_) r.slots[slot_].generation++;
  r.slots[slot_].object = nullptr;
  r.free.push_back(slot_);
}

void Object::MarkDestroyed() {
  if (destroyed_) return;
  TransformReadScope::Changed();
  destroyed_ = true;
  Reg().slots[slot_].generation++;
}

Object* detail::Resolve(std::uint32_t slot, std::uint32_t generation) {
  Registry& r = Reg();
  if (slot >= r.slots.size()) return nullptr;
  const SlotEntry& e = r.slots[slot];
  return e.generation == generation ? e.object : nullptr;
}

}  // namespace engine
