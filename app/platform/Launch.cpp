/*
 * Turns each start-up step into an optional exit code: empty means carry on, a value means the
 * program should end with it. OpenDesktop runs ReadCommandLine first and passes its code through,
 * so --help ends with 0 before a Desktop is made.
 */
#include "platform/Launch.h"

#include <cstdio>

#include "engine/Log.h"
#include <string>
#include <vector>

namespace platform {

std::optional<int> ReadCommandLine(int argc, char** argv, CommandLine& out) {
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string error;
  switch (ParseCommandLine(args, out, error)) {
    case ParseResult::Help: std::fputs(UsageText(), stdout); return 0;
    case ParseResult::Error:
      std::fprintf(stderr, "blogger: %s\n%s", engine::Log::Printable(error).c_str(), UsageText());
      return 2;
    case ParseResult::Run: break;
  }
  // Reached only for Run, so help and errors leave the log level as it was.
  engine::Log::SetLevel(out.logLevel);
  return std::nullopt;
}

std::optional<int> AttachDesktop(Desktop& desktop, engine::Engine& engine) {
  std::string error;
  if (!desktop.Attach(engine, error)) {
    std::fprintf(stderr, "blogger: %s\n", engine::Log::Printable(error).c_str());
    return 1;
  }
  return std::nullopt;
}

std::optional<int> OpenDesktop(int argc, char** argv, std::unique_ptr<Desktop>& out) {
  CommandLine commandLine;
  if (auto exitCode = ReadCommandLine(argc, argv, commandLine)) return exitCode;
  out = std::make_unique<Desktop>(std::move(commandLine));
  std::string error;
  // When Open fails the Desktop stays in `out`, and the caller still owns it.
  if (!out->Open(error)) {
    std::fprintf(stderr, "blogger: %s\n", engine::Log::Printable(error).c_str());
    return 1;
  }
  return std::nullopt;
}

}  // namespace platform
