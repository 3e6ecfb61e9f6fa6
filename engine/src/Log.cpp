/*
 * Writes levelled messages to a replaceable sink or to stderr, after escaping control characters
 * and invalid UTF-8. The sink, the level and the keys of once-only messages are shared by the
 * whole process; they live in function-local statics, made on first use, so logging works even
 * while other statics are being initialised. LogCapture borrows the sink and the level for its
 * lifetime and then puts them back.
 */
#include "engine/Log.h"

#include <charconv>
#include <cstdio>
#include <set>
#include <utility>

namespace engine {

namespace {
Log::Sink& SinkRef() {
  static Log::Sink sink;
  return sink;
}
LogLevel& LevelRef() {
  static LogLevel level = LogLevel::Warning;
  return level;
}
std::set<std::pair<LogLevel, std::string>>& OnceKeys() {
  static std::set<std::pair<LogLevel, std::string>> keys;
  return keys;
}
// The level is part of the key, so one key can serve once as a warning and once as an error.
bool FirstTime(LogLevel level, std::string_view key) { return OnceKeys().emplace(level, std::string(key)).second; }
const char* Prefix(LogLevel l) {
  switch (l) {
    case LogLevel::Debug: return "[debug] ";
    case LogLevel::Warning: return "[warning] ";
    default: return "[error] ";
  }
}
template <class T>
std::string NumberText(T v) {
  char buf[64];
  // Without a format to_chars gives the shortest digits that read back as the same value, whatever
  // the locale: 0.1f becomes 0.1. The buffer has room for any of the types used here, so the error
  // code is not looked at.
  auto r = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, r.ptr);
}

// The length of the UTF-8 sequence at the start of `s`, 0 when it is not a valid one
// (overlong forms, surrogates and code points above U+10FFFF included).
std::size_t Utf8Length(std::string_view s) {
  const auto b = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
  // Reads the first byte unasked, so the text must not be empty.
  const unsigned char c = b(0);
  std::size_t n = 0;
  unsigned cp = 0;
  // C0 and C1 could only begin overlong forms, and bytes above F4 only code points past U+10FFFF,
  // so the first byte alone rules them out.
  if (c >= 0xC2 && c <= 0xDF) n = 2, cp = c & 0x1Fu;
  else if (c >= 0xE0 && c <= 0xEF) n = 3, cp = c & 0x0Fu;
  else if (c >= 0xF0 && c <= 0xF4) n = 4, cp = c & 0x07u;
  else return 0;
  if (s.size() < n) return 0;
  for (std::size_t i = 1; i < n; ++i) {
    if ((b(i) & 0xC0u) != 0x80u) return 0;
    cp = (cp << 6) | (b(i) & 0x3Fu);
  }
  // A value that fits a shorter form is overlong: E0 80 80 decodes to 0, below 0x800, and is
  // refused.
  if ((n == 3 && cp < 0x800) || (n == 4 && (cp < 0x10000 || cp > 0x10FFFF)) || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  return n;
}

void AppendHex(std::string& out, unsigned char c) {
  static const char digits[] = "0123456789abcdef";
  out += "\\x";
  out.push_back(digits[c >> 4]);
  out.push_back(digits[c & 0xF]);
}
}  // namespace

// Keeps a message on one line by writing a line break as backslash and n. A byte that begins no
// valid sequence is escaped alone and the scan goes on at the next one, so a broken sequence does
// not swallow the text after it.
std::string Log::Printable(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c >= 0x20 && c < 0x7F) {
      out.push_back(static_cast<char>(c));
      ++i;
    } else if (c < 0x80) {
      if (c == '\n') out += "\\n";
      else if (c == '\t') out += "\\t";
      else if (c == '\r') out += "\\r";
      else AppendHex(out, c);
      ++i;
    } else if (const std::size_t n = Utf8Length(text.substr(i)); n == 0) {
      AppendHex(out, c);
      ++i;
    } else if (n == 2 && c == 0xC2 && static_cast<unsigned char>(text[i + 1]) < 0xA0) {
      // U+0080..U+009F: the C1 controls, CSI among them.
      AppendHex(out, c);
      AppendHex(out, static_cast<unsigned char>(text[i + 1]));
      i += 2;
    } else {
      out.append(text.substr(i, n));
      i += n;
    }
  }
  return out;
}

void Log::Write(LogLevel level, std::string_view raw) {
  // Filtered before the escaping and before the sink, so a sink does not see messages below the
  // level either.
  if (level < LevelRef()) return;
  const std::string text = Printable(raw);
  if (SinkRef()) {
    SinkRef()(level, text);
    return;
  }
  std::string line = Prefix(level);
  line.append(text);
  line.push_back('\n');
  // The line is built first and written in one call, so that its parts are not written separately.
  std::fwrite(line.data(), 1, line.size(), stderr);
}

void Log::Debug(std::string_view text) { Write(LogLevel::Debug, text); }
void Log::Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }
void Log::WarningOnce(std::string_view key, std::string_view text) {
  // The key is spent even when the level hides the message; after that only ResetOnce lets it
  // appear.
  if (FirstTime(LogLevel::Warning, key)) Warning(text);
}
void Log::ErrorOnce(std::string_view key, std::string_view text) {
  if (FirstTime(LogLevel::Error, key)) Error(text);
}
void Log::ResetOnce() { OnceKeys().clear(); }
void Log::SetLevel(LogLevel level) { LevelRef() = level; }
LogLevel Log::Level() { return LevelRef(); }
void Log::SetSink(Sink sink) { SinkRef() = std::move(sink); }

// Replaces {0}, {1} and so on by the arguments. Braces that are empty, hold anything but digits or
// name no argument are copied as they stand: "{0}-{2}" with the single argument "a" gives "a-{2}".
// Inserted arguments are not scanned again.
std::string Log::FormatList(std::string_view templ, const std::vector<std::string>& args) {
  std::string out;
  for (std::size_t i = 0; i < templ.size(); ++i) {
    if (templ[i] == '{') {
      std::size_t close = templ.find('}', i + 1);
      if (close != std::string_view::npos && close > i + 1) {
        std::size_t index = 0;
        bool digits = true;
        for (std::size_t k = i + 1; k < close; ++k) {
          if (templ[k] < '0' || templ[k] > '9') { digits = false; break; }
          index = index * 10 + static_cast<std::size_t>(templ[k] - '0');
        }
        if (digits && index < args.size()) {
          out += args[index];
          // Moves to the closing brace; the loop's own increment steps past it.
          i = close;
          continue;
        }
      }
    }
    out.push_back(templ[i]);
  }
  return out;
}

std::string Log::ToText(int v) { return NumberText(v); }
std::string Log::ToText(long v) { return NumberText(v); }
std::string Log::ToText(long long v) { return NumberText(v); }
std::string Log::ToText(unsigned v) { return NumberText(v); }
std::string Log::ToText(unsigned long v) { return NumberText(v); }
std::string Log::ToText(unsigned long long v) { return NumberText(v); }
std::string Log::ToText(double v) { return NumberText(v); }
std::string Log::ToText(float v) { return NumberText(v); }

// Lowers the level to Debug so that every message is recorded, and the former sink gets none
// meanwhile. The sink holds this object's address, so the object must stay in place, and nested
// captures must end in reverse order.
LogCapture::LogCapture() : previous_(SinkRef()), previousLevel_(LevelRef()) {
  LevelRef() = LogLevel::Debug;
  SinkRef() = [this](LogLevel l, std::string_view t) { lines_.push_back({l, std::string(t)}); };
}
LogCapture::~LogCapture() {
  SinkRef() = previous_;
  LevelRef() = previousLevel_;
}
// Searches the text as escaped by Printable, so a line break has to be looked for as backslash and
// n.
bool LogCapture::Contains(LogLevel level, std::string_view fragment) const {
  for (auto& l : lines_)
    if (l.level == level && l.text.find(fragment) != std::string::npos) return true;
  return false;
}
int LogCapture::Count(LogLevel level) const {
  int n = 0;
  for (auto& l : lines_) n += l.level == level;
  return n;
}

}  // namespace engine
