/*
 * Finds assets by name and keeps the shared database in the current run context, so contexts do
 * not share one by default.
 */
#include "engine/assets/AssetDatabase.h"

#include "engine/Engine.h"
#include "engine/RunContext.h"

namespace engine {

const DataAsset* AssetDatabase::Find(std::string_view name) const { return FindMutable(name); }

DataAsset* AssetDatabase::FindMutable(std::string_view name) const {
  auto it = byName_.find(name);
  return it == byName_.end() ? nullptr : it->second;
}

const AssetDatabase& AssetDatabase::Shared() { return *Engine::CurrentContext("AssetDatabase::Shared").assets; }

void AssetDatabase::SetShared(std::shared_ptr<const AssetDatabase> db) {
  // Null installs an empty database, which leaves Shared something to dereference.
  Engine::CurrentContext("AssetDatabase::SetShared").assets = db ? std::move(db) : std::make_shared<AssetDatabase>();
}

}  // namespace engine
