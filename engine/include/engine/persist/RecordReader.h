#pragma once
// Reading a stored record's fields from a parsed JSON object. A missing key leaves the field
// as it is (the caller starts from a new record); an integer outside 32 bits is clamped with a
// warning; a value of the wrong type, an unreadable text (dropped from a list, the rest kept)
// and a key written twice mark the read as lossy, so the caller can keep the original text
// before the next save replaces it. Unknown keys are ignored.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/persist/JsonValue.h"

namespace engine {

struct RecordReport {
  std::string error;                  // why there is no record at all ("" when there is one)
  std::vector<std::string> warnings;  // "level: 1000000000000 is outside 32-bit integers; clamped to 2147483647"
  bool lossy = false;                 // some stored value could not be used
};

class RecordReader {
 public:
  RecordReader(const JsonValue& object, RecordReport& report, std::string path = {});

  void Int(std::string_view key, std::int32_t& field);
  void String(std::string_view key, std::string& field);
  void Bool(std::string_view key, bool& field);
  template <class E>
    requires std::is_enum_v<E>
  void Enum(std::string_view key, E& field) {
    auto v = static_cast<std::int32_t>(field);
    Int(key, v);
    field = static_cast<E>(v);
  }
  void StringList(std::string_view key, std::vector<std::string>& field);
  // A list of records: `readItem` fills one element from its object reader. Elements that are
  // not objects are dropped (lossy). An absent key keeps the list; a present one replaces it.
  template <class T>
  void List(std::string_view key, std::vector<T>& field, const std::function<T(RecordReader&)>& readItem) {
    const JsonValue* v = ListAt(key);
    if (!v) return;
    std::vector<T> out;
    for (std::size_t i = 0; i < v->Items().size(); ++i) {
      const JsonValue& item = v->Items()[i];
      std::string path = PathOf(key) + "[" + std::to_string(i) + "]";
      if (!item.IsObject()) {
        Lossy(path, "is not an object; dropped");
        continue;
      }
      RecordReader sub(item, report_, path);
      out.push_back(readItem(sub));
    }
    field = std::move(out);
  }

  void Warn(std::string_view key, std::string_view message);  // a warning that loses nothing
  void Lossy(const std::string& path, std::string_view message);
  std::string PathOf(std::string_view key) const;

 private:
  const JsonValue* ListAt(std::string_view key);

  const JsonValue& object_;
  RecordReport& report_;
  std::string path_;
};

}  // namespace engine
