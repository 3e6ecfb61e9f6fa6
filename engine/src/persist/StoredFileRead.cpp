#include "engine/persist/StoredFileRead.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "NewFile.h"

namespace engine {

namespace {

using Status = StoredFileRead::Status;
using persist_detail::ErrnoReason;

StoredFileRead Result(Status status, std::string error) {
  StoredFileRead r;
  r.status = status;
  r.error = std::move(error);
  return r;
}

// Missing, NotRegular or TooLarge from a file's status; Ok when it may be read.
StoredFileRead Classify(const struct stat& st, std::size_t maxBytes) {
  if (!S_ISREG(st.st_mode)) return Result(Status::NotRegular, "not a regular file");
  if (static_cast<std::uintmax_t>(st.st_size) > maxBytes)
    return Result(Status::TooLarge, "larger than " + std::to_string(maxBytes) + " bytes");
  return Result(Status::Ok, "");
}

}  // namespace

StoredFileRead ReadStoredFile(const std::filesystem::path& file, std::size_t maxBytes) {
  struct stat st {};
  if (::stat(file.c_str(), &st) != 0) {
    // ENOTDIR: a folder on the way is a file, so this one cannot exist either.
    if (errno == ENOENT || errno == ENOTDIR) return Result(Status::Missing, "");
    return Result(Status::Failed, ErrnoReason("cannot check", errno));
  }
  if (StoredFileRead r = Classify(st, maxBytes); r.status != Status::Ok) return r;

  // O_NONBLOCK: if a FIFO took the file's place since the check, the open returns at once.
  int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT) return Result(Status::Missing, "");
    return Result(Status::Failed, ErrnoReason("cannot open", errno));
  }
  StoredFileRead r;
  if (::fstat(fd, &st) != 0) {
    r = Result(Status::Failed, ErrnoReason("cannot check", errno));
  } else if (r = Classify(st, maxBytes); r.status == Status::Ok) {
    // Read one byte past the bound, so a file that grew since the check is still refused.
    std::string text(static_cast<std::size_t>(st.st_size) + 1, '\0');
    std::size_t done = 0;
    for (;;) {
      if (done == text.size()) text.resize(std::min(text.size() * 2, maxBytes + 1));
      if (done == text.size()) break;
      ssize_t n = ::read(fd, text.data() + done, text.size() - done);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) {
        r = Result(Status::Failed, ErrnoReason("cannot read", errno));
        break;
      }
      if (n == 0) break;
      done += static_cast<std::size_t>(n);
    }
    if (r.status == Status::Ok) {
      if (done > maxBytes) {
        r = Result(Status::TooLarge, "larger than " + std::to_string(maxBytes) + " bytes");
      } else {
        text.resize(done);
        r.text = std::move(text);
      }
    }
  }
  ::close(fd);
  return r;
}

}  // namespace engine
