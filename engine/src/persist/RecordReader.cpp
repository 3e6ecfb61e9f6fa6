/*
 * Copies members of a parsed JSON object into the caller's variables, which keep their values when
 * a key is absent or its value has the wrong type. Each problem becomes a warning that starts with
 * the dotted path of the field. The report is also marked lossy when the record holds something
 * the fields cannot carry; a clamped number only warns. The reader keeps references to the object
 * and the report, so both must outlive it.
 */
#include "engine/persist/RecordReader.h"

#include <set>

namespace engine {

namespace {
std::string_view NotATextReason(const JsonValue& v) {
  return v.IsUnreadable() ? "is not a readable text (an unpaired surrogate escape)" : "is not a text";
}
}  // namespace

RecordReader::RecordReader(const JsonValue& object, RecordReport& report, std::string path)
    : object_(object), report_(report), path_(std::move(path)) {
  // A key written twice loses one of its values whichever is used: the text must be kept.
  std::set<std::string_view> seen, reported;
  // The first insert fails on a repeat and the second succeeds once per key, so a key written
  // three times gives one warning. The views point into the object's own keys.
  for (const auto& [key, value] : object_.Members())
    if (!seen.insert(key).second && reported.insert(key).second)
      Lossy(PathOf(key), "appears more than once; the last one is used");
}

// With path "hero", key "hp" gives "hero.hp"; at the root it is just "hp".
std::string RecordReader::PathOf(std::string_view key) const {
  return path_.empty() ? std::string(key) : path_ + "." + std::string(key);
}

void RecordReader::Warn(std::string_view key, std::string_view message) {
  report_.warnings.push_back(PathOf(key) + ": " + std::string(message));
}

void RecordReader::Lossy(const std::string& path, std::string_view message) {
  report_.warnings.push_back(path + ": " + std::string(message));
  report_.lossy = true;
}

void RecordReader::Int(std::string_view key, std::int32_t& field) {
  const JsonValue* v = object_.Find(key);
  if (!v) return;
  std::int32_t out = field;
  switch (ReadInt32(*v, out)) {
    case Int32Read::Ok:
      field = out;
      break;
    case Int32Read::OutOfRange:
      Warn(key, v->Text() + " is outside 32-bit integers; clamped to " + std::to_string(out));
      // ReadInt32 has already put the nearest limit in `out`: 3000000000 is stored as 2147483647.
      field = out;
      break;
    case Int32Read::WrongType:
      Lossy(PathOf(key), "is not a 32-bit integer; kept " + std::to_string(field));
      break;
  }
}

void RecordReader::String(std::string_view key, std::string& field) {
  const JsonValue* v = object_.Find(key);
  if (!v) return;
  if (v->IsString())
    field = v->Text();
  else
    Lossy(PathOf(key), std::string(NotATextReason(*v)) + "; ignored");
}

void RecordReader::Bool(std::string_view key, bool& field) {
  const JsonValue* v = object_.Find(key);
  if (!v) return;
  if (v->IsBool())
    field = v->AsBool();
  else
    Lossy(PathOf(key), "is not true or false; ignored");
}

const JsonValue* RecordReader::ListAt(std::string_view key) {
  const JsonValue* v = object_.Find(key);
  if (!v) return nullptr;
  if (!v->IsArray()) {
    Lossy(PathOf(key), "is not a list; ignored");
    return nullptr;
  }
  return v;
}

void RecordReader::StringList(std::string_view key, std::vector<std::string>& field) {
  const JsonValue* v = ListAt(key);
  if (!v) return;
  // Collected apart and then swapped in whole, so old entries never mix with new ones. ["a", 5,
  // "b"] becomes a and b, with a warning for index 1; an empty list empties the field.
  std::vector<std::string> out;
  for (std::size_t i = 0; i < v->Items().size(); ++i) {
    const JsonValue& item = v->Items()[i];
    if (item.IsString())
      out.push_back(item.Text());
    else
      Lossy(PathOf(key) + "[" + std::to_string(i) + "]", std::string(NotATextReason(item)) + "; dropped");
  }
  field = std::move(out);
}

}  // namespace engine
