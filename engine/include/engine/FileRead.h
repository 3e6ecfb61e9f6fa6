#pragma once
// Reads a whole file that must be a plain file. A FIFO, device or directory in its place is
// refused without blocking on it, the size is capped, and every failure says why, so a caller
// can name the path and the reason instead of hanging or reading nothing.
#include <cstddef>
#include <filesystem>
#include <string>

namespace engine {

struct FileReadResult {
  bool ok = false;
  std::string bytes;  // the whole file, when ok
  std::string error;  // the reason, when not ok ("No such file or directory", "not a regular file", ...)
  int errorNumber = 0;  // errno of the failed call, 0 when the file itself was refused
  bool tooLarge = false;  // refused for its size (else, when refused, it is not a regular file)
};

FileReadResult ReadRegularFile(const std::filesystem::path& path, std::size_t maxBytes);

}  // namespace engine
