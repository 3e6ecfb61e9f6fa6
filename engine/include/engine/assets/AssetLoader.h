#pragma once
// Loads every data asset of a folder. Each file is one JSON object whose "kind" names its
// type by the create-menu path ("Data/GlobalConfigs"); each kind has a registered type that
// reads its fields. An asset's name is its path below the folder without ".json". References to
// other assets, prefabs and named things (sprites, scenes, audio) resolve during the load, then
// each asset's own checks run. Every problem is collected; any error means start-up stops.
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Prefab.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetReader.h"

namespace engine {

class Localization;

struct AssetLoadResult {
  std::shared_ptr<AssetDatabase> assets;  // also set when there are errors (for tests)
  std::vector<std::string> errors;        // "file: field: message"
  std::vector<std::string> warnings;
  bool Ok() const { return errors.empty(); }
};

// What the loader knows while it runs; readers report into it.
struct AssetLoadState {
  std::string file;
  AssetDatabase* db = nullptr;
  const std::map<std::string, Prefab, std::less<>>* prefabs = nullptr;
  const std::map<std::string, std::function<bool(std::string_view)>, std::less<>>* nameSets = nullptr;
  const Localization* strings = nullptr;
  std::vector<std::string>* errors = nullptr;
  std::vector<std::string>* warnings = nullptr;

  // Logs and collects "file: path: message" ("file: message" for an empty path).
  void Error(const std::string& path, std::string_view message);
  void Warning(const std::string& path, std::string_view message);
};

class AssetLoader {
 public:
  // Knows the engine's own kinds from the start (animation sets, interface animations).
  AssetLoader();

  // Registers type T (default-constructible, derived from DataAsset) under `kind`.
  template <class T>
  void RegisterKind(std::string kind) {
    kinds_[std::move(kind)] = [] { return std::unique_ptr<DataAsset>(new T()); };
  }
  bool HasKind(std::string_view kind) const { return kinds_.count(std::string(kind)) != 0; }
  // Prefabs that assets may name.
  void AddPrefab(Prefab prefab);
  // A set of names assets may use in a field read with AssetReader::Name(field, set).
  void AddNameSet(std::string set, std::function<bool(std::string_view)> exists);
  // A kind that must have at least one asset (a missing file is an error).
  void Require(std::string kind);
  // The string tables localised names are checked against; it must outlive the loads.
  void SetStrings(const Localization* strings) { strings_ = strings; }

  // Every *.json below `dir` (sorted by path), then the load hooks. Never throws.
  AssetLoadResult LoadDirectory(const std::filesystem::path& dir) const;
  // The same for texts given by file name (tests).
  AssetLoadResult LoadTexts(const std::vector<std::pair<std::string, std::string>>& files) const;

 private:
  std::map<std::string, std::function<std::unique_ptr<DataAsset>()>, std::less<>> kinds_;
  std::map<std::string, Prefab, std::less<>> prefabs_;
  std::map<std::string, std::function<bool(std::string_view)>, std::less<>> nameSets_;
  std::vector<std::string> required_;
  const Localization* strings_ = nullptr;
};

}  // namespace engine
