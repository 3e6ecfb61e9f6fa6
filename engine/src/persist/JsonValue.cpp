#include "engine/persist/JsonValue.h"

#include <charconv>
#include <cmath>
#include <exception>
#include <limits>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

JsonValue JsonValue::MakeBool(bool b) {
  JsonValue v;
  v.type_ = Type::Bool;
  v.bool_ = b;
  return v;
}
JsonValue JsonValue::MakeNumber(std::string literal) {
  JsonValue v;
  v.type_ = Type::Number;
  v.text_ = std::move(literal);
  return v;
}
JsonValue JsonValue::MakeString(std::string s) {
  JsonValue v;
  v.type_ = Type::String;
  v.text_ = std::move(s);
  return v;
}
JsonValue JsonValue::MakeArray() {
  JsonValue v;
  v.type_ = Type::Array;
  return v;
}
JsonValue JsonValue::MakeObject() {
  JsonValue v;
  v.type_ = Type::Object;
  return v;
}
JsonValue JsonValue::MakeUnreadable() {
  JsonValue v;
  v.type_ = Type::Unreadable;
  return v;
}

const JsonValue* JsonValue::Find(std::string_view key) const {
  const JsonValue* found = nullptr;
  for (auto& [k, v] : members_)
    if (k == key) found = &v;
  return found;
}

std::string JsonParseError::Describe() const { return "at byte " + std::to_string(offset) + ": " + message; }

namespace {

bool IsHex(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// The 4 hex digits at `at`, or -1.
long Hex4At(std::string_view s, std::size_t at) {
  if (at + 4 > s.size()) return -1;
  long v = 0;
  for (std::size_t i = at; i < at + 4; ++i) {
    if (!IsHex(s[i])) return -1;
    const char c = s[i];
    v = v * 16 + (c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10);
  }
  return v;
}

// One pass over the text's tokens before the grammar sees it. It finds what the parser cannot
// give back: each number's literal as written (the SAX interface hands over only its value),
// the offset where nesting first goes too deep, and the texts with an unpaired surrogate
// escape. Where the parser would refuse a token that the record keeps (a number beyond double
// range, a surrogate left unpaired when asked to keep such texts), the patched copy holds a
// stand-in of the same length, so every offset still points into the original text.
struct TokenScan {
  std::vector<std::string_view> numbers;  // in text order
  std::vector<bool> unreadableTexts;      // one per string token (keys too), in text order
  std::size_t tooDeepAt = std::string_view::npos;
  std::string patched;  // empty when the text needs no patch
};

TokenScan ScanTokens(std::string_view s, const JsonParseLimits& limits) {
  TokenScan scan;
  auto patch = [&](std::size_t at, std::string_view with) {
    if (scan.patched.empty()) scan.patched.assign(s);
    scan.patched.replace(at, with.size(), with);
  };
  int depth = 0;
  std::size_t i = 0;
  while (i < s.size()) {
    const char c = s[i];
    if (c == '"') {
      bool unreadable = false;
      for (++i; i < s.size() && s[i] != '"';) {
        if (s[i] != '\\') {
          ++i;
          continue;
        }
        if (i + 1 < s.size() && s[i + 1] == 'u') {
          const long cp = Hex4At(s, i + 2);
          if (cp >= 0xD800 && cp <= 0xDBFF) {
            const long lo = i + 7 < s.size() && s[i + 6] == '\\' && s[i + 7] == 'u' ? Hex4At(s, i + 8) : -1;
            if (lo >= 0xDC00 && lo <= 0xDFFF) {
              i += 12;
              continue;
            }
          }
          if (cp >= 0xD800 && cp <= 0xDFFF && limits.keepUnreadableTexts) {
            unreadable = true;
            patch(i, "\\ufffd");
          }
          i += cp >= 0 ? 6 : 2;
          continue;
        }
        i += 2;
      }
      ++i;  // the closing quote
      scan.unreadableTexts.push_back(unreadable);
    } else if (c == '-' || (c >= '0' && c <= '9')) {
      const std::size_t start = i;
      while (i < s.size() && (std::string_view("0123456789+-.eE").find(s[i]) != std::string_view::npos)) ++i;
      const std::string_view literal = s.substr(start, i - start);
      scan.numbers.push_back(literal);
      // The parser refuses a number beyond double range; the stored literal is what counts.
      double ignored = 0;
      if (std::from_chars(literal.data(), literal.data() + literal.size(), ignored).ec == std::errc::result_out_of_range)
        patch(start, std::string("0") + std::string(literal.size() - 1, ' '));
    } else {
      if (c == '[' || c == '{') {
        if (++depth > limits.maxDepth && scan.tooDeepAt == std::string_view::npos) scan.tooDeepAt = i;
      } else if (c == ']' || c == '}') {
        --depth;
      }
      ++i;
    }
  }
  return scan;
}

// Builds JsonValues from the parser's events. Containers under construction live on a stack
// of values (not pointers into their parents, which move as the parents grow).
class Builder final : public nlohmann::json_sax<nlohmann::json> {
 public:
  Builder(const TokenScan& scan, int maxDepth) : scan_(scan), maxDepth_(maxDepth) {}

  bool null() override { return Add(JsonValue()); }
  bool boolean(bool v) override { return Add(JsonValue::MakeBool(v)); }
  bool number_integer(number_integer_t v) override { return AddNumber(std::to_string(v)); }
  bool number_unsigned(number_unsigned_t v) override { return AddNumber(std::to_string(v)); }
  bool number_float(number_float_t, const string_t& literal) override { return AddNumber(literal); }
  bool string(string_t& s) override {
    return Add(NextTextUnreadable() ? JsonValue::MakeUnreadable() : JsonValue::MakeString(std::move(s)));
  }
  bool binary(binary_t&) override { return false; }  // JSON text has none
  bool start_object(std::size_t) override { return Open(JsonValue::MakeObject()); }
  bool key(string_t& k) override {
    NextTextUnreadable();  // an unreadable key only names no field
    key_ = std::move(k);
    return true;
  }
  bool end_object() override { return Close(); }
  bool start_array(std::size_t) override { return Open(JsonValue::MakeArray()); }
  bool end_array() override { return Close(); }
  bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& ex) override {
    return Fail(position > 0 ? position - 1 : 0, Describe(ex.what()));
  }

  std::optional<JsonValue> TakeRoot() { return std::move(root_); }
  const JsonParseError& Error() const { return error_; }
  bool Failed() const { return failed_; }

 private:
  struct Open_ {
    JsonValue value;
    std::string keyInParent;
  };

  // The parser's message without its code, position and the raw bytes it last read.
  static std::string Describe(std::string_view what) {
    if (auto colon = what.find(": "); what.find("parse error") != std::string_view::npos && colon != std::string_view::npos)
      what.remove_prefix(colon + 2);
    if (auto last = what.find("; last read"); last != std::string_view::npos) what = what.substr(0, last);
    return std::string(what);
  }

  bool Fail(std::size_t at, std::string message) {
    if (!failed_) {
      failed_ = true;
      error_.offset = at;
      error_.message = std::move(message);
    }
    return false;
  }

  bool NextTextUnreadable() {
    const std::size_t i = texts_++;
    return i < scan_.unreadableTexts.size() && scan_.unreadableTexts[i];
  }

  bool AddNumber(std::string fallback) {
    const std::size_t i = numbers_++;
    return Add(JsonValue::MakeNumber(i < scan_.numbers.size() ? std::string(scan_.numbers[i]) : std::move(fallback)));
  }

  bool Add(JsonValue v) {
    if (stack_.empty()) {
      root_ = std::move(v);
    } else if (stack_.back().value.IsArray()) {
      stack_.back().value.Items().push_back(std::move(v));
    } else {
      stack_.back().value.Members().emplace_back(std::move(key_), std::move(v));
      key_.clear();
    }
    return true;
  }

  bool Open(JsonValue container) {
    if (static_cast<int>(stack_.size()) >= maxDepth_)
      return Fail(scan_.tooDeepAt == std::string_view::npos ? 0 : scan_.tooDeepAt,
                  "nesting deeper than " + std::to_string(maxDepth_));
    stack_.push_back({std::move(container), std::move(key_)});
    key_.clear();
    return true;
  }

  bool Close() {
    Open_ done = std::move(stack_.back());
    stack_.pop_back();
    key_ = std::move(done.keyInParent);
    return Add(std::move(done.value));
  }

  const TokenScan& scan_;
  const int maxDepth_;
  std::vector<Open_> stack_;
  std::string key_;
  std::optional<JsonValue> root_;
  std::size_t texts_ = 0, numbers_ = 0;
  bool failed_ = false;
  JsonParseError error_;
};

}  // namespace

std::optional<JsonValue> ParseJson(std::string_view text, JsonParseError* error, JsonParseLimits limits) {
  auto fail = [&](std::size_t at, std::string message) -> std::optional<JsonValue> {
    if (error) *error = {at, std::move(message)};
    return std::nullopt;
  };
  if (text.size() > limits.maxBytes) return fail(0, "text longer than " + std::to_string(limits.maxBytes) + " bytes");
  try {
    const TokenScan scan = ScanTokens(text, limits);
    const std::string_view input = scan.patched.empty() ? text : std::string_view(scan.patched);
    Builder builder(scan, limits.maxDepth);
    const bool ok = nlohmann::json::sax_parse(input.data(), input.data() + input.size(), &builder);
    if (!ok || builder.Failed()) {
      if (error) *error = builder.Failed() ? builder.Error() : JsonParseError{0, "not valid JSON"};
      return std::nullopt;
    }
    return builder.TakeRoot();
  } catch (const std::exception& e) {
    return fail(0, std::string("cannot parse: ") + e.what());
  }
}

Int32Read ReadInt32(const JsonValue& value, std::int32_t& out) {
  if (!value.IsNumber()) return Int32Read::WrongType;
  const std::string& lit = value.Text();
  constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
  constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
  bool plainInteger = lit.find_first_of(".eE") == std::string::npos;
  if (plainInteger) {
    std::int64_t v = 0;
    auto res = std::from_chars(lit.data(), lit.data() + lit.size(), v);
    if (res.ec == std::errc::result_out_of_range || (res.ec == std::errc() && (v < kMin || v > kMax))) {
      out = lit[0] == '-' ? kMin : kMax;
      return Int32Read::OutOfRange;
    }
    if (res.ec != std::errc()) return Int32Read::WrongType;
    out = static_cast<std::int32_t>(v);
    return Int32Read::Ok;
  }
  // 1e3 and 5.0 are whole numbers written another way; 1.5 is not an integer at all.
  double d = 0;
  auto res = std::from_chars(lit.data(), lit.data() + lit.size(), d);
  if (res.ec == std::errc::result_out_of_range) {
    // Overflow (huge exponent) saturates; underflow is a fraction.
    bool huge = lit.find_first_of("eE") != std::string::npos && lit.find("e-") == std::string::npos &&
                lit.find("E-") == std::string::npos;
    if (!huge) return Int32Read::WrongType;
    out = lit[0] == '-' ? kMin : kMax;
    return Int32Read::OutOfRange;
  }
  if (res.ec != std::errc() || !std::isfinite(d) || std::trunc(d) != d) return Int32Read::WrongType;
  if (d < static_cast<double>(kMin) || d > static_cast<double>(kMax)) {
    out = d < 0 ? kMin : kMax;
    return Int32Read::OutOfRange;
  }
  out = static_cast<std::int32_t>(d);
  return Int32Read::Ok;
}

}  // namespace engine
