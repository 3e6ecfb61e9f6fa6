#pragma once
// Reading a whole stored file that anyone could have replaced, through ReadRegularFile (the
// open never waits, so a FIFO or a device in its place cannot hang start-up; the opened file is
// checked to be a regular file, its size is bounded, every read's result is checked). What it
// found is sorted for the stores: failing to open or read is told apart from a missing file and
// from damaged content, so a caller never mistakes a permission problem for corruption.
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
