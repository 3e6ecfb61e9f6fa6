/*
 * Puts the whole text into a temporary file beside the target, so the final rename stays within
 * one directory. Failures up to and including the rename remove the temporary file.
 */
#include "platform/services/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace platform {

namespace {
// Reads errno, so it has to run before close or unlink, which may change it.
bool Fail(std::string* error, const std::string& what) {
  if (error) *error = what + ": " + std::strerror(errno);
  return false;
}
}  // namespace

bool WriteFileAtomically(const std::filesystem::path& file, std::string_view text, std::string* error) {
  const std::filesystem::path tmp = file.string() + ".tmp";
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return Fail(error, "cannot create " + tmp.string());
  std::size_t done = 0;
  // One write may take less than it was given: if 4 of 10 bytes go, the next starts at offset 4
  // with 6 left.
  while (done < text.size()) {
    ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      Fail(error, "cannot write " + tmp.string());
      ::close(fd);
      ::unlink(tmp.c_str());
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  // Syncing before the rename keeps the final name from pointing at data that a crash could still
  // lose.
  if (::fsync(fd) != 0) {
    Fail(error, "cannot sync " + tmp.string());
    ::close(fd);
    ::unlink(tmp.c_str());
    return false;
  }
  ::close(fd);
  if (::rename(tmp.c_str(), file.c_str()) != 0) {
    Fail(error, "cannot rename into " + file.string());
    ::unlink(tmp.c_str());
    return false;
  }
  std::filesystem::path dir = file.parent_path();
  // A bare file name has no parent path, so its directory is the current one.
  if (dir.empty()) dir = ".";
  int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dfd >= 0) {
    ::fsync(dfd);
    ::close(dfd);
  }
  return true;
}

}  // namespace platform
