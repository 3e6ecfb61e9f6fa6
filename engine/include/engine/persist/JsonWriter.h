#pragma once
// The compact writer for stored records: no spaces, keys in the order the caller writes them,
// integers in plain decimal, enums as their numbers, text as raw UTF-8 with only '"', '\' and
// control characters escaped. Nothing passes through locale-dependent formatting.
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

class JsonWriter {
 public:
  void BeginObject();
  void EndObject();
  void BeginArray();
  void EndArray();
  void Key(std::string_view key);

  void Int(std::int32_t v);
  void Bool(bool v);
  void String(std::string_view s);
  void Null();
  template <class E>
    requires std::is_enum_v<E>
  void Enum(E e) {
    Int(static_cast<std::int32_t>(e));
  }

  const std::string& Text() const { return out_; }
  std::string Take() { return std::move(out_); }

  // Appends `s` as a quoted JSON string.
  static void AppendQuoted(std::string& out, std::string_view s);

 private:
  void BeforeValue();
  std::string out_;
  std::vector<bool> needComma_;  // one per open container
  bool afterKey_ = false;
};

}  // namespace engine
