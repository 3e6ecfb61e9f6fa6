#pragma once
// The steps every desktop executable takes before its scenes: the command line, the log level.
#include <optional>

#include "platform/CommandLine.h"

namespace platform {

// Parses argv; on --help prints the usage and gives 0, on a bad argument prints why and gives 2;
// otherwise fills `out`, sets the log level and gives nothing.
std::optional<int> ReadCommandLine(int argc, char** argv, CommandLine& out);

}  // namespace platform
