#include "engine/persist/JsonValue.h"

#include <charconv>
#include <cmath>
#include <limits>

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

const JsonValue* JsonValue::Find(std::string_view key) const {
  const JsonValue* found = nullptr;
  for (auto& [k, v] : members_)
    if (k == key) found = &v;
  return found;
}

std::string JsonParseError::Describe() const { return "at byte " + std::to_string(offset) + ": " + message; }

namespace {

class Parser {
 public:
  Parser(std::string_view text, JsonParseLimits limits) : s_(text), limits_(limits) {}

  std::optional<JsonValue> Run(JsonParseError* error) {
    std::optional<JsonValue> result;
    if (s_.size() > limits_.maxBytes) {
      Fail(0, "text longer than " + std::to_string(limits_.maxBytes) + " bytes");
    } else {
      SkipSpace();
      JsonValue v;
      if (ParseValue(v, 0)) {
        SkipSpace();
        if (pos_ != s_.size())
          Fail(pos_, "unexpected text after the value");
        else
          result = std::move(v);
      }
    }
    if (!result && error) *error = error_;
    return result;
  }

 private:
  bool Fail(std::size_t at, std::string message) {
    if (!failed_) {
      failed_ = true;
      error_.offset = at;
      error_.message = std::move(message);
    }
    return false;
  }
  bool AtEnd() const { return pos_ >= s_.size(); }
  char Peek() const { return AtEnd() ? '\0' : s_[pos_]; }
  void SkipSpace() {
    while (!AtEnd() && (s_[pos_] == ' ' || s_[pos_] == '\t' || s_[pos_] == '\n' || s_[pos_] == '\r')) ++pos_;
  }
  bool Literal(std::string_view word) {
    if (s_.substr(pos_, word.size()) != word) return Fail(pos_, "unexpected character");
    pos_ += word.size();
    return true;
  }

  bool ParseValue(JsonValue& out, int depth) {
    if (AtEnd()) return Fail(pos_, "unexpected end of text");
    char c = Peek();
    switch (c) {
      case '{': return ParseObject(out, depth + 1);
      case '[': return ParseArray(out, depth + 1);
      case '"': {
        std::string text;
        if (!ParseString(text)) return false;
        out = JsonValue::MakeString(std::move(text));
        return true;
      }
      case 't':
        if (!Literal("true")) return false;
        out = JsonValue::MakeBool(true);
        return true;
      case 'f':
        if (!Literal("false")) return false;
        out = JsonValue::MakeBool(false);
        return true;
      case 'n':
        if (!Literal("null")) return false;
        out = JsonValue();
        return true;
      default:
        if (c == '-' || (c >= '0' && c <= '9')) return ParseNumber(out);
        return Fail(pos_, "unexpected character");
    }
  }

  bool ParseObject(JsonValue& out, int depth) {
    if (depth > limits_.maxDepth) return Fail(pos_, "nesting deeper than " + std::to_string(limits_.maxDepth));
    ++pos_;
    out = JsonValue::MakeObject();
    SkipSpace();
    if (Peek() == '}') {
      ++pos_;
      return true;
    }
    for (;;) {
      SkipSpace();
      if (Peek() != '"') return Fail(pos_, AtEnd() ? "unexpected end of text" : "expected a key");
      std::string key;
      if (!ParseString(key)) return false;
      SkipSpace();
      if (Peek() != ':') return Fail(pos_, AtEnd() ? "unexpected end of text" : "expected ':'");
      ++pos_;
      SkipSpace();
      JsonValue v;
      if (!ParseValue(v, depth)) return false;
      out.Members().emplace_back(std::move(key), std::move(v));
      SkipSpace();
      if (Peek() == ',') {
        ++pos_;
        continue;
      }
      if (Peek() == '}') {
        ++pos_;
        return true;
      }
      return Fail(pos_, AtEnd() ? "unexpected end of text" : "expected ',' or '}'");
    }
  }

  bool ParseArray(JsonValue& out, int depth) {
    if (depth > limits_.maxDepth) return Fail(pos_, "nesting deeper than " + std::to_string(limits_.maxDepth));
    ++pos_;
    out = JsonValue::MakeArray();
    SkipSpace();
    if (Peek() == ']') {
      ++pos_;
      return true;
    }
    for (;;) {
      SkipSpace();
      JsonValue v;
      if (!ParseValue(v, depth)) return false;
      out.Items().push_back(std::move(v));
      SkipSpace();
      if (Peek() == ',') {
        ++pos_;
        continue;
      }
      if (Peek() == ']') {
        ++pos_;
        return true;
      }
      return Fail(pos_, AtEnd() ? "unexpected end of text" : "expected ',' or ']'");
    }
  }

  bool ParseNumber(JsonValue& out) {
    std::size_t start = pos_;
    if (Peek() == '-') ++pos_;
    if (Peek() == '0') {
      ++pos_;
    } else if (Peek() >= '1' && Peek() <= '9') {
      while (Peek() >= '0' && Peek() <= '9') ++pos_;
    } else {
      return Fail(pos_, "malformed number");
    }
    if (Peek() == '.') {
      ++pos_;
      if (!(Peek() >= '0' && Peek() <= '9')) return Fail(pos_, "malformed number");
      while (Peek() >= '0' && Peek() <= '9') ++pos_;
    }
    if (Peek() == 'e' || Peek() == 'E') {
      ++pos_;
      if (Peek() == '+' || Peek() == '-') ++pos_;
      if (!(Peek() >= '0' && Peek() <= '9')) return Fail(pos_, "malformed number");
      while (Peek() >= '0' && Peek() <= '9') ++pos_;
    }
    out = JsonValue::MakeNumber(std::string(s_.substr(start, pos_ - start)));
    return true;
  }

  bool Hex4(std::uint32_t& out) {
    if (pos_ + 4 > s_.size()) return Fail(pos_, "unexpected end of text in an escape");
    out = 0;
    for (int i = 0; i < 4; ++i) {
      char c = s_[pos_ + i];
      out <<= 4;
      if (c >= '0' && c <= '9') out |= static_cast<std::uint32_t>(c - '0');
      else if (c >= 'a' && c <= 'f') out |= static_cast<std::uint32_t>(c - 'a' + 10);
      else if (c >= 'A' && c <= 'F') out |= static_cast<std::uint32_t>(c - 'A' + 10);
      else return Fail(pos_ + i, "bad \\u escape");
    }
    pos_ += 4;
    return true;
  }

  static void AppendUtf8(std::string& out, std::uint32_t cp) {
    if (cp < 0x80) {
      out += static_cast<char>(cp);
    } else if (cp < 0x800) {
      out += static_cast<char>(0xC0 | (cp >> 6));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
      out += static_cast<char>(0xE0 | (cp >> 12));
      out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (cp >> 18));
      out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    }
  }

  // One raw UTF-8 sequence starting at pos_: well-formed, shortest form, no surrogates.
  bool CopyUtf8(std::string& out) {
    auto b0 = static_cast<unsigned char>(s_[pos_]);
    int len;
    std::uint32_t cp;
    if (b0 < 0x80) {
      len = 1;
      cp = b0;
    } else if ((b0 & 0xE0) == 0xC0) {
      len = 2;
      cp = b0 & 0x1F;
    } else if ((b0 & 0xF0) == 0xE0) {
      len = 3;
      cp = b0 & 0x0F;
    } else if ((b0 & 0xF8) == 0xF0) {
      len = 4;
      cp = b0 & 0x07;
    } else {
      return Fail(pos_, "invalid UTF-8");
    }
    if (pos_ + static_cast<std::size_t>(len) > s_.size()) return Fail(pos_, "invalid UTF-8");
    for (int i = 1; i < len; ++i) {
      auto b = static_cast<unsigned char>(s_[pos_ + i]);
      if ((b & 0xC0) != 0x80) return Fail(pos_, "invalid UTF-8");
      cp = (cp << 6) | (b & 0x3F);
    }
    static const std::uint32_t kMin[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < kMin[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return Fail(pos_, "invalid UTF-8");
    out.append(s_.substr(pos_, static_cast<std::size_t>(len)));
    pos_ += static_cast<std::size_t>(len);
    return true;
  }

  bool ParseString(std::string& out) {
    ++pos_;  // opening quote
    for (;;) {
      if (AtEnd()) return Fail(pos_, "unexpected end of text in a string");
      char c = s_[pos_];
      if (c == '"') {
        ++pos_;
        return true;
      }
      if (static_cast<unsigned char>(c) < 0x20) return Fail(pos_, "control character in a string");
      if (c != '\\') {
        if (!CopyUtf8(out)) return false;
        continue;
      }
      std::size_t escAt = pos_;
      ++pos_;
      if (AtEnd()) return Fail(pos_, "unexpected end of text in an escape");
      char e = s_[pos_++];
      switch (e) {
        case '"': out += '"'; break;
        case '\\': out += '\\'; break;
        case '/': out += '/'; break;
        case 'b': out += '\b'; break;
        case 'f': out += '\f'; break;
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        case 't': out += '\t'; break;
        case 'u': {
          std::uint32_t cp;
          if (!Hex4(cp)) return false;
          if (cp >= 0xDC00 && cp <= 0xDFFF) return Fail(escAt, "lone low surrogate");
          if (cp >= 0xD800 && cp <= 0xDBFF) {
            if (s_.substr(pos_, 2) != "\\u") return Fail(escAt, "lone high surrogate");
            pos_ += 2;
            std::uint32_t lo;
            if (!Hex4(lo)) return false;
            if (lo < 0xDC00 || lo > 0xDFFF) return Fail(escAt, "lone high surrogate");
            cp = 0x10000 + ((cp - 0xD800) << 10) + (lo - 0xDC00);
          }
          AppendUtf8(out, cp);
          break;
        }
        default:
          return Fail(escAt, "bad escape");
      }
    }
  }

  std::string_view s_;
  JsonParseLimits limits_;
  std::size_t pos_ = 0;
  bool failed_ = false;
  JsonParseError error_;
};

}  // namespace

std::optional<JsonValue> ParseJson(std::string_view text, JsonParseError* error, JsonParseLimits limits) {
  return Parser(text, limits).Run(error);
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
