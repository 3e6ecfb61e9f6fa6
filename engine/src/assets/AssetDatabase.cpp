#include "engine/assets/AssetDatabase.h"

namespace engine {

namespace {
std::shared_ptr<const AssetDatabase>& SharedSlot() {
  static std::shared_ptr<const AssetDatabase> db = std::make_shared<AssetDatabase>();
  return db;
}
}  // namespace

const DataAsset* AssetDatabase::Find(std::string_view name) const { return FindMutable(name); }

DataAsset* AssetDatabase::FindMutable(std::string_view name) const {
  auto it = byName_.find(name);
  return it == byName_.end() ? nullptr : it->second;
}

const AssetDatabase& AssetDatabase::Shared() { return *SharedSlot(); }

void AssetDatabase::SetShared(std::shared_ptr<const AssetDatabase> db) {
  SharedSlot() = db ? std::move(db) : std::make_shared<AssetDatabase>();
}

}  // namespace engine
