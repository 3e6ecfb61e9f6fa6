#include "NewFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine::persist_detail {

namespace {

bool WriteAll(int fd, std::string_view data) {
  while (!data.empty()) {
    ssize_t n = ::write(fd, data.data(), data.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (n == 0) {
      errno = EIO;
      return false;
    }
    data.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

}  // namespace

std::string ErrnoReason(const std::string& what, int err) { return what + ": " + std::strerror(err); }

int WriteNewFile(const std::filesystem::path& path, std::string_view text, std::string& error) {
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0) {
    const int err = errno;
    error = ErrnoReason("cannot create " + path.string(), err);
    return err;
  }
  int err = 0;
  if (!WriteAll(fd, text)) {
    err = errno;
    error = ErrnoReason("cannot write " + path.string(), err);
  } else if (::fsync(fd) != 0) {
    err = errno;
    error = ErrnoReason("cannot sync " + path.string(), err);
  }
  // A full disk or a quota may only show at close on some file systems.
  if (::close(fd) != 0 && err == 0) {
    err = errno;
    error = ErrnoReason("cannot close " + path.string(), err);
  }
  if (err != 0) ::unlink(path.c_str());  // half a file would pass for the whole text
  return err;
}

}  // namespace engine::persist_detail
