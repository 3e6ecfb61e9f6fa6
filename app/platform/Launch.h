#pragma once
// The steps every desktop executable takes before its scenes: the command line, the log level,
// and the desktop (SDL, window, fonts, sprites, locales).
#include <memory>
#include <optional>

#include "platform/CommandLine.h"
#include "platform/Desktop.h"

namespace platform {

// Parses argv; on --help prints the usage and gives 0, on a bad argument prints why and gives 2;
// otherwise fills `out`, sets the log level and gives nothing.
std::optional<int> ReadCommandLine(int argc, char** argv, CommandLine& out);
// ReadCommandLine, then opens the desktop into `out`; gives the exit code when the program
// should stop here (1 when the desktop cannot open, with the reason on stderr).
std::optional<int> OpenDesktop(int argc, char** argv, std::unique_ptr<Desktop>& out);
// Attaches the desktop to the run's engine; gives 1 when that fails, with the reason on stderr.
std::optional<int> AttachDesktop(Desktop& desktop, engine::Engine& engine);

}  // namespace platform
