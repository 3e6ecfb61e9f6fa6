/*
 * Reads typed values out of one JSON value and reports problems with their full path in the file.
 * Getters that take a field name go through Field, which records the name, and ReportUnknownFields
 * later warns about keys that nobody asked for. Nested objects and list items get their own reader
 * with an extended path but the same load state, so their messages reach the same lists. A bad
 * value is reported and replaced by a fallback or an empty value, so reading carries on and one
 * load can show many mistakes.
 */
#include "engine/assets/AssetReader.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/assets/AssetLoader.h"
#include "engine/localisation/Localization.h"
#include "engine/render/AnimationSetAsset.h"

namespace engine {

using nlohmann::json;

AssetReader::AssetReader(AssetLoadState& state, const json& object, std::string path)
    : state_(state), json_(object), path_(std::move(path)) {}

// Builds the location shown in messages: path "keys[2]" with field "time" gives "keys[2].time". An
// empty field means the reader's own value, as for items of a plain list.
std::string AssetReader::PathOf(std::string_view field) const {
  if (path_.empty()) return std::string(field);
  if (field.empty()) return path_;
  return path_ + "." + std::string(field);
}

namespace {
void AddError(AssetLoadState& s, const std::string& path, std::string_view message) { s.Error(path, message); }
void AddWarning(AssetLoadState& s, const std::string& path, std::string_view message) { s.Warning(path, message); }
std::string TypeName(const json& v) { return v.type_name(); }
// Shortest text that reads back as the same float ("0.01", not 0.00999999977...).
std::string FloatText(float v) {
  char buf[32];
  auto res = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, res.ptr);
}
}  // namespace

void AssetReader::Error(std::string_view field, std::string_view message) { AddError(state_, PathOf(field), message); }
void AssetReader::Warning(std::string_view field, std::string_view message) {
  AddWarning(state_, PathOf(field), message);
}

// Unlike Field, this does not mark the name as read, so a field that is only tested here is still
// reported as unknown.
bool AssetReader::Has(std::string_view field) const {
  if (!json_.is_object()) return false;
  auto it = json_.find(field);
  return it != json_.end() && !it->is_null();
}

const json* AssetReader::Field(std::string_view field) {
  if (!json_.is_object()) return nullptr;
  // Recorded even when the field is absent, since asking for it is what makes it known. The
  // returned pointer is null for both a missing field and an explicit null, so getters treat the
  // two alike.
  read_.emplace(field);
  auto it = json_.find(field);
  if (it == json_.end() || it->is_null()) return nullptr;
  return &*it;
}

// Leaves out untouched on failure, after reporting the error, so callers keep whatever default
// they put there.
bool AssetReader::ReadIntAt(const json& v, const std::string& path, std::int32_t& out) {
  constexpr double kMin = std::numeric_limits<std::int32_t>::min();
  constexpr double kMax = std::numeric_limits<std::int32_t>::max();
  // Must come before the signed test, because the JSON library also counts unsigned values as
  // integers, and one above the int64 range would turn negative when read as signed.
  if (v.is_number_unsigned()) {
    auto u = v.get<std::uint64_t>();
    if (u > static_cast<std::uint64_t>(kMax)) {
      AddError(state_, path, "value " + std::to_string(u) + " does not fit a 32-bit integer");
      return false;
    }
    out = static_cast<std::int32_t>(u);
    return true;
  }
  if (v.is_number_integer()) {
    auto i = v.get<std::int64_t>();
    if (i < static_cast<std::int64_t>(kMin) || i > static_cast<std::int64_t>(kMax)) {
      AddError(state_, path, "value " + std::to_string(i) + " does not fit a 32-bit integer");
      return false;
    }
    out = static_cast<std::int32_t>(i);
    return true;
  }
  if (v.is_number_float()) {
    double d = v.get<double>();
    // Whole numbers written as floats are accepted: 5.0 gives 5, while 5.5 is an error. The range
    // is tested before the cast, which would be undefined outside it.
    if (std::trunc(d) == d && d >= kMin && d <= kMax) {
      out = static_cast<std::int32_t>(d);
      return true;
    }
    AddError(state_, path, "expected a whole number, found " + Log::ToText(d));
    return false;
  }
  AddError(state_, path, "expected a whole number, found " + TypeName(v));
  return false;
}

bool AssetReader::ReadFloatAt(const json& v, const std::string& path, float& out) {
  if (!v.is_number()) {
    AddError(state_, path, "expected a number, found " + TypeName(v));
    return false;
  }
  double d = v.get<double>();
  // Tested as a double, because a value such as 1e39 is finite there but too large for a float.
  if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) {
    AddError(state_, path, "value " + Log::ToText(d) + " does not fit a float");
    return false;
  }
  out = static_cast<float>(d);
  return true;
}

// A missing field gives the fallback silently; a field of the wrong type or size gives it with an
// error.
std::int32_t AssetReader::Int(std::string_view field, std::int32_t fallback) {
  const json* v = Field(field);
  std::int32_t out = fallback;
  if (v && !ReadIntAt(*v, PathOf(field), out)) out = fallback;
  return out;
}

float AssetReader::Float(std::string_view field, float fallback) {
  const json* v = Field(field);
  float out = fallback;
  if (v && !ReadFloatAt(*v, PathOf(field), out)) out = fallback;
  return out;
}

std::int32_t AssetReader::Int(std::string_view field, std::int32_t fallback, std::int32_t lo, std::int32_t hi,
                              OutOfRange clamp) {
  // The fallback goes through the same range test, so one outside lo..hi also warns when the field
  // is missing.
  std::int32_t v = Int(field, fallback);
  if (v >= lo && v <= hi) return v;
  std::int32_t clamped = v < lo ? lo : hi;
  std::string msg = "value " + std::to_string(v) + " is outside " + std::to_string(lo) + ".." + std::to_string(hi);
  if (clamp == OutOfRange::Clamp) msg += "; using " + std::to_string(clamped);
  Warning(field, msg);
  // With a range of 0..10, a value of 12 becomes 10 under Clamp and otherwise stays 12; the
  // warning is given in both cases.
  return clamp == OutOfRange::Clamp ? clamped : v;
}

float AssetReader::Float(std::string_view field, float fallback, float lo, float hi, OutOfRange clamp) {
  float v = Float(field, fallback);
  if (v >= lo && v <= hi) return v;
  float clamped = v < lo ? lo : hi;
  std::string msg = "value " + FloatText(v) + " is outside " + FloatText(lo) + ".." + FloatText(hi);
  if (clamp == OutOfRange::Clamp) msg += "; using " + FloatText(clamped);
  Warning(field, msg);
  return clamp == OutOfRange::Clamp ? clamped : v;
}

bool AssetReader::Bool(std::string_view field, bool fallback) {
  const json* v = Field(field);
  if (!v) return fallback;
  // Numbers are not converted, so 0 and 1 are errors here.
  if (!v->is_boolean()) {
    Error(field, "expected true or false, found " + TypeName(*v));
    return fallback;
  }
  return v->get<bool>();
}

std::string AssetReader::String(std::string_view field, std::string fallback) {
  const json* v = Field(field);
  if (!v) return fallback;
  if (!v->is_string()) {
    Error(field, "expected a text, found " + TypeName(*v));
    return fallback;
  }
  return v->get<std::string>();
}

Color AssetReader::ColorHex(std::string_view field, Color fallback) {
  const json* v = Field(field);
  if (!v) return fallback;
  if (v->is_string()) {
    const std::string& s = v->get_ref<const std::string&>();
    // The text is validated before conversion because Color::FromHex answers bad input with a
    // default colour, which could not be told from a real one. The accepted lengths are '#' plus 6
    // or 8 digits.
    bool ok = (s.size() == 7 || s.size() == 9) && s[0] == '#';
    for (std::size_t i = 1; ok && i < s.size(); ++i) ok = std::isxdigit(static_cast<unsigned char>(s[i])) != 0;
    if (ok) return Color::FromHex(s.c_str());
  }
  Error(field, "expected a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
  return fallback;
}

Vec2 AssetReader::Vector2(std::string_view field, Vec2 fallback) {
  Vec2 out = fallback;
  // Each component has its own fallback, so {"x": 2} changes x and keeps the fallback's y. If the
  // field is missing, the callback does not run and the whole fallback stands.
  Object(field, [&](AssetReader& v) {
    out.x = v.Float("x", fallback.x);
    out.y = v.Float("y", fallback.y);
  });
  return out;
}

Vec3 AssetReader::Vector3(std::string_view field, Vec3 fallback) {
  Vec3 out = fallback;
  Object(field, [&](AssetReader& v) {
    out.x = v.Float("x", fallback.x);
    out.y = v.Float("y", fallback.y);
    out.z = v.Float("z", fallback.z);
  });
  return out;
}

AnimationCurve AssetReader::Curve(std::string_view field) {
  AnimationCurve curve;
  bool any = false;
  float previous = 0;
  ForEach(field, [&](AssetReader& item) {
    if (!item.json_.is_object()) {
      item.Error("", "expected a key {\"time\", \"value\", \"inTangent\", \"outTangent\"}, found " +
                         TypeName(item.json_));
      // An entry that is not an object adds no key and does not count as the previous one.
      return;
    }
    if (!item.Has("time")) item.Error("time", "missing");
    CurveKey key;
    key.time = item.Float("time");
    key.value = item.Float("value");
    key.inTangent = item.Float("inTangent");
    key.outTangent = item.Float("outTangent");
    // The curve keeps its keys sorted with one per time, so an unordered list is not what was drawn.
    if (any && key.time <= previous)
      item.Warning("time", "not after the previous key's " + FloatText(previous) +
                               (key.time == previous ? "; it replaces that key" : "; the keys are sorted by time"));
    any = true;
    // Each key is compared with the one before it in the file, not with the latest time so far:
    // times 0, 2, 1, 1.5 warn at 1 but not at 1.5.
    previous = key.time;
    curve.AddKey(key);
  });
  return curve;
}

LocalizedString AssetReader::Localized(std::string_view field) {
  LocalizedString out;
  Object(field, [&](AssetReader& v) {
    out.table = v.String("table");
    out.key = v.String("key");
  });
  // An empty key means no string was set, even if a table is named, so it is not an error.
  if (out.key.empty()) return {};
  if (out.table.empty()) {
    Error(std::string(field) + ".table", "missing");
    return {};
  }
  // No tables, or tables with no locale in them, mean nothing was loaded to check against; that
  // is not every key missing.
  const Localization* strings = state_.strings;
  if (!strings || strings->AvailableLocales().empty()) {
    Log::WarningOnce("asset-localized-unchecked",
                     "Data assets: localised strings are not checked (no string tables were loaded)");
    return out;
  }
  const std::string name = "\"" + out.table + "/" + out.key + "\"";
  // Text missing in the fallback language is an error because nothing stands behind it; in other
  // languages the fallback is shown, so the loop below only warns.
  if (!strings->Lookup(Localization::kFallbackCode, out.table, out.key))
    Error(field, name + " has no English text (" + std::string(Localization::kFallbackCode) + ")");
  for (const Locale& locale : strings->AvailableLocales())
    if (locale.code != Localization::kFallbackCode && !strings->Lookup(locale.code, out.table, out.key))
      Warning(field, name + " has no text in " + locale.code + "; English is shown there");
  return out;
}

// Accepts a name or a number and returns the position in names, so the list must follow the
// numeric order of the enum. With {"Left", "Right"}, both "Right" and 1 give 1. Names must match
// exactly, including case.
int AssetReader::EnumIndex(std::string_view field, int fallback, std::initializer_list<std::string_view> names) {
  const json* v = Field(field);
  if (!v) return fallback;
  const int count = static_cast<int>(names.size());
  if (v->is_string()) {
    int i = 0;
    for (auto n : names) {
      if (n == v->get_ref<const std::string&>()) return i;
      ++i;
    }
    Error(field, "unknown value \"" + v->get<std::string>() + "\"");
    return fallback;
  }
  std::int32_t i = 0;
  if (!ReadIntAt(*v, PathOf(field), i)) return fallback;
  if (i < 0 || i >= count) {
    // The number is an integer by now but may still lie outside the list; it is rejected rather
    // than clamped, since a neighbouring entry would mean something else.
    Error(field, "value " + std::to_string(i) + " is not one of 0.." + std::to_string(count - 1));
    return fallback;
  }
  return i;
}

// The callback runs only when the field holds an object, so callers set their defaults before
// calling.
void AssetReader::Object(std::string_view field, const std::function<void(AssetReader&)>& read) {
  const json* v = Field(field);
  if (!v) return;
  if (!v->is_object()) {
    Error(field, "expected an object, found " + TypeName(*v));
    return;
  }
  AssetReader sub(state_, *v, PathOf(field));
  read(sub);
  // Has to follow the callback, because the reader learns which fields are known only as they are
  // read.
  sub.ReportUnknownFields();
}

// Items may hold any JSON type, so the callback must cope with entries that are not objects. A
// missing field acts like an empty list.
void AssetReader::ForEach(std::string_view field, const std::function<void(AssetReader&)>& read) {
  const json* v = Field(field);
  if (!v) return;
  if (!v->is_array()) {
    Error(field, "expected a list, found " + TypeName(*v));
    return;
  }
  for (std::size_t i = 0; i < v->size(); ++i) {
    // The index becomes part of the path, so the third entry of "keys" reports as "keys[2]".
    AssetReader item(state_, (*v)[i], PathOf(field) + "[" + std::to_string(i) + "]");
    read(item);
    item.ReportUnknownFields();
  }
}

std::vector<std::int32_t> AssetReader::IntList(std::string_view field) {
  std::vector<std::int32_t> out;
  // A bad item is reported and stored as 0 rather than skipped, so positions in the result match
  // those in the file. The float and string lists do the same with 0 and an empty text.
  ForEach(field, [&](AssetReader& item) { out.push_back(item.IntValue()); });
  return out;
}

std::vector<float> AssetReader::FloatList(std::string_view field) {
  std::vector<float> out;
  ForEach(field, [&](AssetReader& item) { out.push_back(item.FloatValue()); });
  return out;
}

std::vector<std::string> AssetReader::StringList(std::string_view field) {
  std::vector<std::string> out;
  ForEach(field, [&](AssetReader& item) { out.push_back(item.StringValue()); });
  return out;
}

std::int32_t AssetReader::IntValue() {
  std::int32_t out = 0;
  if (!ReadIntAt(json_, path_, out)) out = 0;
  return out;
}

float AssetReader::FloatValue() {
  float out = 0;
  if (!ReadFloatAt(json_, path_, out)) out = 0;
  return out;
}

std::string AssetReader::StringValue() {
  if (json_.is_string()) return json_.get<std::string>();
  AddError(state_, path_, "expected a text, found " + TypeName(json_));
  return {};
}

// Null and an empty text both mean deliberately no asset and give null without a message. Other
// failures also give null but report an error first, so the return value alone does not tell them
// apart.
const DataAsset* AssetReader::ResolveAsset(const json& v, const std::string& path, const Accept& accept) {
  if (v.is_null()) return nullptr;
  if (!v.is_string()) {
    AddError(state_, path, "expected an asset name, found " + TypeName(v));
    return nullptr;
  }
  const std::string& name = v.get_ref<const std::string&>();
  if (name.empty()) return nullptr;
  // During loading this can find an asset whose own fields are still unread; the pointer may be
  // stored, but its contents should not be relied on yet.
  const DataAsset* a = state_.db ? state_.db->Find(name) : nullptr;
  if (!a) {
    AddError(state_, path, "no asset named \"" + name + "\"");
    return nullptr;
  }
  // The caller's test decides whether the asset's type suits this field, so a name that exists but
  // is of the wrong kind is still refused.
  if (!accept(a)) {
    AddError(state_, path, "\"" + name + "\" is a " + a->Kind() + ", which does not fit here");
    return nullptr;
  }
  return a;
}

const DataAsset* AssetReader::AssetChecked(std::string_view field, const Accept& accept) {
  const json* v = Field(field);
  return v ? ResolveAsset(*v, PathOf(field), accept) : nullptr;
}

const DataAsset* AssetReader::AssetValue(const Accept& accept) { return ResolveAsset(json_, path_, accept); }

// Lets a caller tell an entry left empty on purpose from one whose reference failed, as AssetValue
// returns null for both.
bool AssetReader::IsEmptyValue() const {
  return json_.is_null() || (json_.is_string() && json_.get_ref<const std::string&>().empty());
}

const Prefab* AssetReader::PrefabRef(std::string_view field) {
  std::string name = String(field);
  if (name.empty()) return nullptr;
  if (state_.prefabs) {
    auto it = state_.prefabs->find(name);
    // Points into the prefab map of the load state, so the result is valid only while that entry
    // exists.
    if (it != state_.prefabs->end()) return &it->second;
  }
  Error(field, "no prefab named \"" + name + "\"");
  return nullptr;
}

std::shared_ptr<const AnimationSet> AssetReader::AnimationSetRef(std::string_view field) {
  const AnimationSetAsset* asset = Asset<AnimationSetAsset>(field);
  return asset ? asset->set : nullptr;
}

std::string AssetReader::Name(std::string_view field, std::string_view set) {
  return CheckedName(String(field), set, field);
}

std::string AssetReader::NameValue(std::string_view set) {
  std::string name = StringValue();
  // The empty field makes a failed check report the item's own path.
  return CheckedName(std::move(name), set, {});
}

// Checks a name against the test registered for its set. A name the test rejects comes back empty
// after an error, so callers do not go on with a name that matches nothing.
std::string AssetReader::CheckedName(std::string name, std::string_view set, std::string_view field) {
  if (name.empty()) return name;
  const std::function<bool(std::string_view)>* exists = nullptr;
  if (state_.nameSets) {
    auto it = state_.nameSets->find(set);
    if (it != state_.nameSets->end()) exists = &it->second;
  }
  // With no test registered for the set, the name is accepted as it is and one warning is logged
  // for the set, not one per name.
  if (!exists) {
    Log::WarningOnce("asset-name-set-" + std::string(set),
                     "Data assets: " + std::string(set) + " names are not checked (nothing registered them)");
    return name;
  }
  if (!(*exists)(name)) {
    Error(field, "no " + std::string(set) + " named \"" + name + "\"");
    return {};
  }
  return name;
}

// Warns about keys that were never requested, which is how a misspelt optional field shows up
// instead of silently taking its fallback. alsoKnown names keys that were read by other means than
// this reader.
void AssetReader::ReportUnknownFields(std::initializer_list<std::string_view> alsoKnown) {
  // Plain list items such as numbers have no fields, so ForEach can call this on every item.
  if (!json_.is_object()) return;
  for (auto it = json_.begin(); it != json_.end(); ++it) {
    const std::string& key = it.key();
    if (read_.count(key)) continue;
    bool known = false;
    for (auto k : alsoKnown) known = known || k == key;
    if (!known) Warning(key, "unknown field");
  }
}

}  // namespace engine
