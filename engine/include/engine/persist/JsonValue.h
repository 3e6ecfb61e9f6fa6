#pragma once
// The reader for stored records. Stored text comes from disk and may be damaged or hostile,
// so parsing never throws, bounds size and depth, and checks every escape and UTF-8 sequence.
// The JSON grammar itself is nlohmann-json's, driven through its SAX interface.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class JsonValue {
 public:
  // Unreadable: a text whose escapes name no character (an unpaired surrogate), kept in place
  // only when the parse was asked to (JsonParseLimits::keepUnreadableTexts).
  enum class Type { Null, Bool, Number, String, Array, Object, Unreadable };

  JsonValue() = default;
  static JsonValue MakeBool(bool b);
  static JsonValue MakeNumber(std::string literal);
  static JsonValue MakeString(std::string s);
  static JsonValue MakeArray();
  static JsonValue MakeObject();
  static JsonValue MakeUnreadable();

  Type GetType() const { return type_; }
  bool IsNull() const { return type_ == Type::Null; }
  bool IsBool() const { return type_ == Type::Bool; }
  bool IsNumber() const { return type_ == Type::Number; }
  bool IsString() const { return type_ == Type::String; }
  bool IsArray() const { return type_ == Type::Array; }
  bool IsObject() const { return type_ == Type::Object; }
  bool IsUnreadable() const { return type_ == Type::Unreadable; }

  bool AsBool() const { return bool_; }
  // Strings: the decoded UTF-8 text. Numbers: the literal exactly as written.
  const std::string& Text() const { return text_; }
  const std::vector<JsonValue>& Items() const { return items_; }
  std::vector<JsonValue>& Items() { return items_; }
  // Object members in the order written.
  const std::vector<std::pair<std::string, JsonValue>>& Members() const { return members_; }
  std::vector<std::pair<std::string, JsonValue>>& Members() { return members_; }
  // The member with this key; when a key repeats, the last one (as if each set the field in turn).
  const JsonValue* Find(std::string_view key) const;

 private:
  Type type_ = Type::Null;
  bool bool_ = false;
  std::string text_;
  std::vector<JsonValue> items_;
  std::vector<std::pair<std::string, JsonValue>> members_;
};

struct JsonParseLimits {
  std::size_t maxBytes = 1024 * 1024;
  int maxDepth = 32;  // nested arrays and objects
  // A text with an unpaired surrogate escape becomes an Unreadable value instead of failing the
  // whole parse, so one bad element of a record does not cost the rest of it.
  bool keepUnreadableTexts = false;
};

struct JsonParseError {
  std::size_t offset = 0;  // byte offset into the text
  std::string message;
  std::string Describe() const;  // "at byte N: message"
};

// The whole text must be one JSON value (surrounding whitespace allowed). Never throws.
std::optional<JsonValue> ParseJson(std::string_view text, JsonParseError* error = nullptr,
                                   JsonParseLimits limits = {});

// Reading a number as a 32-bit integer. Out of range gives the saturated value, for the caller
// to use with a warning; a fraction or a non-number gives WrongType and leaves `out` alone.
enum class Int32Read { Ok, OutOfRange, WrongType };
Int32Read ReadInt32(const JsonValue& value, std::int32_t& out);

}  // namespace engine
