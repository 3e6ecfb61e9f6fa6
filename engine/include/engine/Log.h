#pragma once
// The engine log. Text is data, never a format string: only Format fills {0}, {1}, ... slots.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Debug = 0, Warning = 1, Error = 2 };

struct LogLine {
  LogLevel level;
  std::string text;
};

class Log {
 public:
  using Sink = std::function<void(LogLevel, std::string_view)>;

  static void Debug(std::string_view text);
  static void Warning(std::string_view text);
  static void Error(std::string_view text);
  // Logs `text` as a warning the first time `key` is seen in this process (or since ResetOnce),
  // so a fault met every frame or for every hostile value is reported, not flooded.
  static void WarningOnce(std::string_view key, std::string_view text);
  // The same for errors; a key is counted apart for warnings and for errors.
  static void ErrorOnce(std::string_view key, std::string_view text);
  static void ResetOnce();

  // Fills "{0}", "{1}", ... in a fixed template. Slots inside the arguments are left as they are.
  template <class... Args>
  static std::string Format(std::string_view templ, const Args&... args) {
    std::vector<std::string> parts{ToText(args)...};
    return FormatList(templ, parts);
  }
  static std::string FormatList(std::string_view templ, const std::vector<std::string>& args);

  // Text from files and scripts may hold terminal escapes or line breaks: every line is passed
  // through Printable before any sink sees it. Control bytes (C0, DEL, the C1 controls) and bytes
  // that are not UTF-8 become "\n", "\t", "\r" or "\xNN"; every other character stays as it is.
  static std::string Printable(std::string_view text);

  // Lines below the level go nowhere. The default sink writes "[level] text" to stderr.
  static void SetLevel(LogLevel level);
  static LogLevel Level();
  static void SetSink(Sink sink);  // empty: back to stderr
  static void Write(LogLevel level, std::string_view text);

  static std::string ToText(const std::string& s) { return s; }
  static std::string ToText(std::string_view s) { return std::string(s); }
  static std::string ToText(const char* s) { return s; }
  static std::string ToText(int v);
  static std::string ToText(long v);
  static std::string ToText(long long v);
  static std::string ToText(unsigned v);
  static std::string ToText(unsigned long v);
  static std::string ToText(unsigned long long v);
  static std::string ToText(double v);
  static std::string ToText(float v);  // shortest text of the float itself: 0.1f is "0.1"
  static std::string ToText(bool v) { return v ? "True" : "False"; }
};

// Collects every line (all levels) while alive, for tests; restores the previous sink and level after.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<LogLine>& Lines() const { return lines_; }
  bool Contains(LogLevel level, std::string_view fragment) const;
  int Count(LogLevel level) const;
  void Clear() { lines_.clear(); }

 private:
  std::vector<LogLine> lines_;
  Log::Sink previous_;
  LogLevel previousLevel_;
};

}  // namespace engine
