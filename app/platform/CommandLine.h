#pragma once
// The blogger command line. Parsing never exits: the caller turns the result into an exit code
// (0 after --help, 2 for a bad argument).
#include <optional>
#include <string>
#include <vector>

#include "engine/AppOptions.h"
#include "engine/Log.h"

namespace platform {

struct CommandLine {
  engine::AppOptions app;            // what the game reads (engine::AppOptions::Current())
  bool dataDirGiven = false;         // else SDL_GetPrefPath decides
  std::optional<std::string> script; // --script FILE
  engine::LogLevel logLevel = engine::LogLevel::Warning;
};

enum class ParseResult { Run, Help, Error };

ParseResult ParseCommandLine(const std::vector<std::string>& args, CommandLine& out, std::string& error);
const char* UsageText();

}  // namespace platform
