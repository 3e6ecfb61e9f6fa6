/*
 * Parses a script line by line into commands. The first word picks a Syntax from the table, that
 * many numbers are read, and a switch then checks ranges and takes the path. Each step eats words
 * from the front of the same `rest` view, so their order matters, and a word left over at the end
 * is an error except for expect-text. LoadScript reads a file and hands its bytes to the same
 * parser.
 */
#include "platform/Script.h"

#include "engine/FileRead.h"

#include <charconv>
#include <cmath>
#include <map>

namespace platform {

namespace {

using Kind = ScriptCommand::Kind;

constexpr std::size_t kMaxScriptBytes = 16u * 1024u * 1024u;
// A wait or a drag longer than a day of game time is a typing error, and would run for hours.
constexpr double kMaxScriptSeconds = 86400;

struct Syntax {
  Kind kind;
  int numbers;  // how many numbers follow the name
};

const std::map<std::string, Syntax, std::less<>>& Commands() {
  static const std::map<std::string, Syntax, std::less<>> commands{
      {"wait", {Kind::Wait, 1}},           {"frames", {Kind::Frames, 1}},     {"tap", {Kind::Tap, 2}},
      {"click", {Kind::Click, 0}},         {"drag", {Kind::Drag, 5}},         {"pause", {Kind::Pause, 0}},
      {"resume", {Kind::Resume, 0}},       {"screenshot", {Kind::Screenshot, 0}},
      {"expect-text", {Kind::ExpectText, 0}}, {"expect-active", {Kind::ExpectActive, 0}}, {"quit", {Kind::Quit, 0}},
  };
  return commands;
}

bool IsSpace(char c) { return c == ' ' || c == '\t'; }

// Splits off the next word; `rest` keeps what follows the spaces after it.
std::string_view NextWord(std::string_view& rest) {
  // Leading spaces are skipped but only one trailing space is eaten: "a  b" with two spaces gives
  // "a" and leaves " b".
  std::size_t i = 0;
  while (i < rest.size() && IsSpace(rest[i])) ++i;
  std::size_t j = i;
  while (j < rest.size() && !IsSpace(rest[j])) ++j;
  std::string_view word = rest.substr(i, j - i);
  std::size_t k = j;
  if (k < rest.size()) ++k;  // exactly one separator belongs to the word, so texts keep their spacing
  rest = rest.substr(k);
  return word;
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
  return s;
}

bool ParseNumber(std::string_view s, double& out) {
  // The number must fill the whole word, so "5px" fails, and from_chars takes no leading plus. It
  // does accept "inf" and "nan", which isfinite then refuses.
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && p == s.data() + s.size() && std::isfinite(out);
}

}  // namespace

bool ParseScript(std::string_view source, const std::string& file, Script& out, std::string& error) {
  // On failure `out` keeps the commands parsed before the bad line, so it is a complete script
  // only when the result is true.
  out.file = file;
  out.commands.clear();
  int lineNo = 0;
  std::size_t pos = 0;
  // `pos` may equal the size: an empty source, or one ending in a newline, still gives one last
  // empty line, which the blank test below ends.
  while (pos <= source.size()) {
    std::size_t end = source.find('\n', pos);
    if (end == std::string_view::npos) end = source.size();
    std::string_view line = source.substr(pos, end - pos);
    pos = end + 1;
    ++lineNo;
    // Files with CRLF line ends would otherwise carry the '\r' into the last word or the expected
    // text.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    std::size_t first = 0;
    while (first < line.size() && IsSpace(line[first])) ++first;
    if (first == line.size() || line[first] == '#') {
      if (end == source.size()) break;
      continue;
    }
    auto fail = [&](const std::string& reason) {
      error = file + ":" + std::to_string(lineNo) + ": " + reason;
      return false;
    };
    std::string_view rest = line.substr(first);
    const std::string name(NextWord(rest));
    auto it = Commands().find(name);
    if (it == Commands().end()) return fail("unknown command \"" + name + "\"");
    ScriptCommand cmd;
    cmd.kind = it->second.kind;
    cmd.line = lineNo;
    for (int i = 0; i < it->second.numbers; ++i) {
      std::string_view word = NextWord(rest);
      double v = 0;
      if (word.empty() || !ParseNumber(word, v)) return fail(name + " needs " + std::to_string(it->second.numbers) + " number(s)");
      cmd.numbers.push_back(v);
    }
    switch (cmd.kind) {
      case Kind::Wait:
        if (cmd.numbers[0] < 0 || cmd.numbers[0] > kMaxScriptSeconds)
          return fail("wait needs seconds from 0 to 86400 (a day)");
        break;
      case Kind::Frames:
        // The floor test refuses 2.5, and the cap of ten million keeps the runner's cast to long
        // in range even where long has 32 bits.
        if (cmd.numbers[0] < 0 || cmd.numbers[0] != std::floor(cmd.numbers[0]) || cmd.numbers[0] > 1e7)
          return fail("frames needs a whole number of frames");
        break;
      case Kind::Drag:
        // Only the fifth number, the duration, has a range. Zero is allowed: the runner then moves
        // to the end point in one step.
        if (cmd.numbers[4] < 0 || cmd.numbers[4] > kMaxScriptSeconds)
          return fail("drag needs seconds from 0 to 86400 (a day)");
        break;
      case Kind::Click:
      case Kind::ExpectActive: {
        // The PATH may hold spaces here: it is the rest of the line (before expect-active's flag).
        std::string_view body = Trim(rest);
        if (cmd.kind == Kind::ExpectActive) {
          // The flag is the last word, so "Menu/Big Button true" splits into the path "Menu/Big
          // Button" and "true". With a single word the whole body is the flag and the path comes
          // out empty, which fails below.
          std::size_t cut = body.find_last_of(" \t");
          std::string_view flag = cut == std::string_view::npos ? body : body.substr(cut + 1);
          if (flag == "true") cmd.flag = true;
          else if (flag == "false") cmd.flag = false;
          else return fail("expect-active needs a PATH and true or false");
          body = cut == std::string_view::npos ? std::string_view{} : Trim(body.substr(0, cut));
        }
        cmd.path = std::string(body);
        // The path took all of the line, so nothing may be left for the check on extra words.
        rest = {};
        if (cmd.path.empty()) return fail(name + " needs a PATH");
        break;
      }
      case Kind::Screenshot:
      case Kind::ExpectText:
        // The name ends at the first space. What follows is the expected text for expect-text, and
        // an unexpected word for screenshot.
        cmd.path = std::string(NextWord(rest));
        if (cmd.path.empty()) return fail(name + (cmd.kind == Kind::Screenshot ? " needs a FILE.png" : " needs a PATH"));
        break;
      default: break;
    }
    // Five characters at least, so a bare ".png" is refused and the substr start cannot wrap below
    // zero. The ending is matched in lower case only.
    if (cmd.kind == Kind::Screenshot && (cmd.path.size() < 5 || cmd.path.substr(cmd.path.size() - 4) != ".png"))
      return fail("screenshot needs a file name ending in .png");
    if (cmd.kind == Kind::ExpectText) {
      while (!rest.empty() && IsSpace(rest.front())) rest.remove_prefix(1);
      // Leading spaces are gone but trailing ones stay and count in the comparison. An empty text
      // is allowed and expects an empty label.
      cmd.text = std::string(rest);
    }
    if (cmd.kind != Kind::ExpectText) {
      std::string_view extra = NextWord(rest);
      if (!extra.empty()) return fail("unexpected \"" + std::string(extra) + "\" after " + name);
    }
    out.commands.push_back(std::move(cmd));
    if (end == source.size()) break;
  }
  return true;
}

bool LoadScript(const std::string& file, Script& out, std::string& error, bool& unreadable) {
  // Tells the caller which kind of false it got: a file that could not be read, or one with a
  // malformed line.
  unreadable = false;
  engine::FileReadResult read = engine::ReadRegularFile(file, kMaxScriptBytes);
  if (!read.ok) {
    unreadable = true;
    error = file + ": cannot be read (" + read.error + ")";
    return false;
  }
  return ParseScript(read.bytes, file, out, error);
}

}  // namespace platform
