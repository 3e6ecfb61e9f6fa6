#include "engine/persist/StoredFileRead.h"

#include <cerrno>

#include "engine/FileRead.h"

namespace engine {

StoredFileRead ReadStoredFile(const std::filesystem::path& file, std::size_t maxBytes) {
  using Status = StoredFileRead::Status;
  FileReadResult read = ReadRegularFile(file, maxBytes);
  StoredFileRead r;
  if (read.ok) {
    r.status = Status::Ok;
    r.text = std::move(read.bytes);
    return r;
  }
  // ENOTDIR: a folder on the way is a file, so this one cannot exist either.
  if (read.errorNumber == ENOENT || read.errorNumber == ENOTDIR) return r;
  r.status = read.errorNumber != 0 ? Status::Failed : read.tooLarge ? Status::TooLarge : Status::NotRegular;
  r.error = std::move(read.error);
  return r;
}

}  // namespace engine
