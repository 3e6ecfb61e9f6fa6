#pragma once
// The loaded data assets, by name. Built once by AssetLoader, then only read.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Prefab.h"
#include "engine/assets/DataAsset.h"

namespace engine {

class AssetDatabase {
 public:
  const DataAsset* Find(std::string_view name) const;
  template <class T>
  const T* Get(std::string_view name) const {
    return dynamic_cast<const T*>(Find(name));
  }
  // The first asset of this type in file order (for the kinds the game has one of).
  template <class T>
  const T* First() const {
    for (auto& a : assets_)
      if (auto* t = dynamic_cast<const T*>(a.get())) return t;
    return nullptr;
  }
  template <class T>
  std::vector<const T*> All() const {
    std::vector<const T*> out;
    for (auto& a : assets_)
      if (auto* t = dynamic_cast<const T*>(a.get())) out.push_back(t);
    return out;
  }
  std::size_t Size() const { return assets_.size(); }

  // The current engine's assets; empty until the platform installs the loaded ones.
  static const AssetDatabase& Shared();
  static void SetShared(std::shared_ptr<const AssetDatabase> db);

 private:
  friend class AssetLoader;
  DataAsset* FindMutable(std::string_view name) const;
  std::vector<std::unique_ptr<DataAsset>> assets_;  // file order
  std::map<std::string, DataAsset*, std::less<>> byName_;
  // Assets point at prefabs by address, so the database keeps its own copy of them: the
  // loader that read it may be gone long before the assets are used.
  std::map<std::string, Prefab, std::less<>> prefabs_;
};

}  // namespace engine
