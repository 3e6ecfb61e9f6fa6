#pragma once
// The compact writer for stored records: no spaces, keys in the order the caller writes them,
// integers in plain decimal, enums as their numbers, text as raw UTF-8 with only '"', '\' and
// control characters escaped. The text is nlohmann-json's, so what it writes its reader reads:
// a byte sequence that is not UTF-8 is written as U+FFFD instead of bytes that would make the
// whole stored file unreadable. Nothing passes through locale-dependent formatting.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

class JsonWriter {
 public:
  JsonWriter();
  ~JsonWriter();
  JsonWriter(const JsonWriter&) = delete;
  JsonWriter& operator=(const JsonWriter&) = delete;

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

  // The text of what was written so far (closed containers only).
  const std::string& Text() const;
  std::string Take();

  // Appends `s` as a quoted JSON string.
  static void AppendQuoted(std::string& out, std::string_view s);

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace engine
