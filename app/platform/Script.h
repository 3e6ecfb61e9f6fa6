#pragma once
// Harness scripts: one command a line, '#' starts a comment line. Coordinates are reference
// canvas pixels (1080x1920, y up); PATH is object names joined by '/' from a scene or
// persistent root.
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct ScriptCommand {
  enum class Kind { Wait, Frames, Tap, Click, Drag, Pause, Resume, Screenshot, ExpectText, ExpectActive, Quit };
  Kind kind = Kind::Quit;
  int line = 0;
  std::vector<double> numbers;  // wait S; frames N; tap X Y; drag X1 Y1 X2 Y2 S
  std::string path;             // click, expect-text, expect-active; the file of screenshot
  std::string text;             // expect-text: the rest of the line
  bool flag = false;            // expect-active
};

struct Script {
  std::string file;
  std::vector<ScriptCommand> commands;
};

// False with "FILE:LINE: reason" for the first malformed line.
bool ParseScript(std::string_view source, const std::string& file, Script& out, std::string& error);
// False with a message when the file cannot be read, or as ParseScript.
bool LoadScript(const std::string& file, Script& out, std::string& error, bool& unreadable);

}  // namespace platform
