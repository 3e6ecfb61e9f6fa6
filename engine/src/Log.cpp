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
  auto r = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, r.ptr);
}
}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
  if (level < LevelRef()) return;
  if (SinkRef()) {
    SinkRef()(level, text);
    return;
  }
  std::string line = Prefix(level);
  line.append(text);
  line.push_back('\n');
  std::fwrite(line.data(), 1, line.size(), stderr);
}

void Log::Debug(std::string_view text) { Write(LogLevel::Debug, text); }
void Log::Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }
void Log::WarningOnce(std::string_view key, std::string_view text) {
  if (FirstTime(LogLevel::Warning, key)) Warning(text);
}
void Log::ErrorOnce(std::string_view key, std::string_view text) {
  if (FirstTime(LogLevel::Error, key)) Error(text);
}
void Log::ResetOnce() { OnceKeys().clear(); }
void Log::SetLevel(LogLevel level) { LevelRef() = level; }
LogLevel Log::Level() { return LevelRef(); }
void Log::SetSink(Sink sink) { SinkRef() = std::move(sink); }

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

LogCapture::LogCapture() : previous_(SinkRef()), previousLevel_(LevelRef()) {
  LevelRef() = LogLevel::Debug;
  SinkRef() = [this](LogLevel l, std::string_view t) { lines_.push_back({l, std::string(t)}); };
}
LogCapture::~LogCapture() {
  SinkRef() = previous_;
  LevelRef() = previousLevel_;
}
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
