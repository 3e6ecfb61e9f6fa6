#pragma once
// Base of every data asset: one JSON file in assets/data/, read once at start-up and shared
// read-only from then on. Its name is its path below the data folder without ".json"
// ("Shop/House/Floor.json" is "Shop/House/Floor"), so files in different folders may share a
// file name; other assets and scenes refer to it by that name.
#include <string>

namespace engine {

class AssetReader;
class AssetCheck;

class DataAsset {
 public:
  virtual ~DataAsset() = default;

  const std::string& AssetName() const { return name_; }
  const std::string& Kind() const { return kind_; }    // e.g. "Data/GlobalConfigs"
  const std::string& FileName() const { return file_; }  // relative to the data folder, with ".json"

  // Fills the fields from the file. Derived kinds call their base's Read first.
  virtual void Read(AssetReader& reader) = 0;
  // Checks that need the whole asset or other assets; runs once every asset of the load is read,
  // in file order, also when some of them had errors (so references may be null).
  virtual void Check(AssetCheck&) const {}
  // Runs once every asset of the load is read, in file order (references are filled by then).
  virtual void OnLoaded() {}

 private:
  friend class AssetLoader;
  std::string name_, kind_, file_;
};

}  // namespace engine
