#pragma once
// Reading a whole stored file that anyone could have replaced: the name is checked to be a
// regular file before it is opened, the open never waits (a FIFO or a device in its place
// cannot hang start-up), the opened file is checked again, its size is bounded and every read's
// result is checked. Failing to open or read is told apart from a missing file, so a caller
// never mistakes a permission problem for damaged content.
#include <cstddef>
#include <filesystem>
#include <string>

namespace engine {

struct StoredFileRead {
  enum class Status {
    Missing,     // no such file
    Ok,          // `text` holds the whole file
    NotRegular,  // a directory, FIFO, socket or device stands in its place
    TooLarge,    // larger than the bound: treated as damaged content
    Failed,      // it exists but cannot be opened or read (permissions, I/O error)
  };
  Status status = Status::Missing;
  std::string text;
  std::string error;  // why, for every status but Missing and Ok
};

StoredFileRead ReadStoredFile(const std::filesystem::path& file, std::size_t maxBytes);

}  // namespace engine
