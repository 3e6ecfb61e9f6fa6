#pragma once
// Typed reading of one data asset's fields. Every problem is collected with file and field
// ("Balance.json: levels[2].scoreFactor: expected a number") instead of stopping at the first;
// a missing field takes the given default; fields that were never read are reported as unknown.
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/AnimationCurve.h"
#include "engine/Math.h"
#include "engine/assets/DataAsset.h"
#include "engine/localisation/Locale.h"

namespace engine {

struct Prefab;
struct AssetLoadState;
struct AnimationSet;

// What a range check does with a value outside it: always warn; clamp only when asked.
enum class OutOfRange { Warn, Clamp };

class AssetReader {
 public:
  AssetReader(AssetLoadState& state, const nlohmann::json& object, std::string path);

  bool Has(std::string_view field) const;

  std::int32_t Int(std::string_view field, std::int32_t fallback = 0);
  float Float(std::string_view field, float fallback = 0);
  bool Bool(std::string_view field, bool fallback = false);
  std::string String(std::string_view field, std::string fallback = {});
  Color ColorHex(std::string_view field, Color fallback = {});  // "#RRGGBB" or "#RRGGBBAA"
  // {"x": 1, "y": 2} (and "z"); a component left out keeps the fallback's.
  Vec2 Vector2(std::string_view field, Vec2 fallback = {});
  Vec3 Vector3(std::string_view field, Vec3 fallback = {});
  // A list of keys {"time", "value", "inTangent", "outTangent"} (tangents default to 0), in
  // increasing time; a key at or before the previous one's time is warned about.
  AnimationCurve Curve(std::string_view field);
  // {"table": "Shop", "key": "Skin0"}, checked against the loader's string tables: a key missing
  // in English (every other locale falls back to it) is an error, missing in another a warning.
  // An absent field or an empty key gives an empty reference silently; without loaded tables the
  // names are read unchecked (warned once).
  LocalizedString Localized(std::string_view field);

  // Outside [lo, hi] warns; with OutOfRange::Clamp also clamps (only where a value would crash or hang).
  std::int32_t Int(std::string_view field, std::int32_t fallback, std::int32_t lo, std::int32_t hi,
                   OutOfRange clamp = OutOfRange::Warn);
  float Float(std::string_view field, float fallback, float lo, float hi, OutOfRange clamp = OutOfRange::Warn);

  // An enum written as its number or as one of `names` (index = value).
  template <class E>
  E Enum(std::string_view field, E fallback, std::initializer_list<std::string_view> names) {
    return static_cast<E>(EnumIndex(field, static_cast<int>(fallback), names));
  }

  // A nested object, read by `read` with a reader whose paths continue this one's.
  void Object(std::string_view field, const std::function<void(AssetReader&)>& read);
  // A list; `read` gets each element's reader (objects) or the element itself (use Value*).
  template <class T>
  std::vector<T> List(std::string_view field, const std::function<T(AssetReader&)>& read) {
    std::vector<T> out;
    ForEach(field, [&](AssetReader& item) { out.push_back(read(item)); });
    return out;
  }
  std::vector<std::int32_t> IntList(std::string_view field);
  std::vector<float> FloatList(std::string_view field);
  std::vector<std::string> StringList(std::string_view field);
  // Elements of a list; an element reader reads the element itself through the *Value calls.
  void ForEach(std::string_view field, const std::function<void(AssetReader&)>& read);
  std::int32_t IntValue();
  float FloatValue();
  std::string StringValue();

  // References by name, resolved now. An absent field or null gives nullptr / "" silently.
  template <class T>
  const T* Asset(std::string_view field) {
    return dynamic_cast<const T*>(AssetChecked(field, [](const DataAsset* a) { return dynamic_cast<const T*>(a) != nullptr; }));
  }
  template <class T>
  std::vector<const T*> AssetList(std::string_view field) {
    std::vector<const T*> out;
    ForEach(field, [&](AssetReader& item) {
      if (auto* a = item.AssetValue([](const DataAsset* d) { return dynamic_cast<const T*>(d) != nullptr; }))
        out.push_back(dynamic_cast<const T*>(a));
    });
    return out;
  }
  // The element itself as an asset reference (inside ForEach); null when empty or unresolved.
  template <class T>
  const T* AssetElement() {
    return dynamic_cast<const T*>(AssetValue([](const DataAsset* d) { return dynamic_cast<const T*>(d) != nullptr; }));
  }
  // The element itself is null or an empty text: a list slot that names nothing.
  bool IsEmptyValue() const;
  const Prefab* PrefabRef(std::string_view field);
  // An animation set asset by name ("Animations/Dance"); null when absent or unresolved.
  std::shared_ptr<const AnimationSet> AnimationSetRef(std::string_view field);
  // A name that must exist in a named set of the loader ("sprite", "scene", "audio", ...).
  std::string Name(std::string_view field, std::string_view set);
  // The same for a list element read through an element reader.
  std::string NameValue(std::string_view set);

  // Problems found by the asset's own checks.
  void Error(std::string_view field, std::string_view message);
  void Warning(std::string_view field, std::string_view message);

  // Called by the loader once the asset is read: warns about fields nobody read.
  void ReportUnknownFields(std::initializer_list<std::string_view> alsoKnown = {});

 private:
  using Accept = std::function<bool(const DataAsset*)>;
  const nlohmann::json* Field(std::string_view field);  // marks it read; nullptr when absent
  std::string PathOf(std::string_view field) const;
  std::string CheckedName(std::string name, std::string_view set, std::string_view field);
  int EnumIndex(std::string_view field, int fallback, std::initializer_list<std::string_view> names);
  const DataAsset* AssetChecked(std::string_view field, const Accept& accept);
  const DataAsset* AssetValue(const Accept& accept);
  const DataAsset* ResolveAsset(const nlohmann::json& v, const std::string& path, const Accept& accept);
  bool ReadIntAt(const nlohmann::json& v, const std::string& path, std::int32_t& out);
  bool ReadFloatAt(const nlohmann::json& v, const std::string& path, float& out);

  AssetLoadState& state_;
  const nlohmann::json& json_;
  std::string path_;  // "" at the top of a file, "levels[2]" inside
  std::set<std::string, std::less<>> read_;
};

}  // namespace engine
