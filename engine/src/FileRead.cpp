/*
 * Reads a whole regular file into memory under a size limit; a failure to open or read comes back
 * in the result as an error number, a reason or a too-large mark.
 */
#include "engine/FileRead.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

namespace engine {

namespace {

FileReadResult Failed(int errorNumber) {
  FileReadResult r;
  r.errorNumber = errorNumber;
  r.error = std::strerror(errorNumber);
  return r;
}

FileReadResult Refused(std::string reason) {
  FileReadResult r;
  r.error = std::move(reason);
  return r;
}

FileReadResult TooLarge(std::size_t maxBytes) {
  FileReadResult r = Refused("larger than " + std::to_string(maxBytes) + " bytes");
  r.tooLarge = true;
  return r;
}

}  // namespace

FileReadResult ReadRegularFile(const std::filesystem::path& path, std::size_t maxBytes) {
  // O_NONBLOCK: opening a FIFO for reading would otherwise wait for a writer for ever.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return Failed(errno);
  // Closes the descriptor on every return below, and also when an allocation throws.
  struct FdCloser {
    int fd;
    ~FdCloser() { ::close(fd); }
  } closer{fd};

  struct stat st {};
  // Asked of the open descriptor, not of the path, so the checks concern the very file that is
  // read even if the path is replaced meanwhile.
  if (::fstat(fd, &st) != 0) return Failed(errno);
  if (S_ISDIR(st.st_mode)) return Refused("a directory, not a file");
  if (!S_ISREG(st.st_mode)) return Refused("not a regular file");
  if (st.st_size < 0 || static_cast<std::uintmax_t>(st.st_size) > maxBytes)
    return TooLarge(maxBytes);

  FileReadResult r;
  r.bytes.reserve(static_cast<std::size_t>(st.st_size));
  char chunk[65536];
  while (true) {
    const ssize_t n = ::read(fd, chunk, sizeof chunk);
    if (n < 0) {
      // A signal interrupted the read before it delivered anything, so it is simply repeated.
      if (errno == EINTR) continue;
      // Returns a fresh result, so bytes read before the error are not handed out.
      return Failed(errno);
    }
    if (n == 0) break;
    // The file may have grown since it was measured.
    if (r.bytes.size() + static_cast<std::size_t>(n) > maxBytes)
      return TooLarge(maxBytes);
    r.bytes.append(chunk, static_cast<std::size_t>(n));
  }
  r.ok = true;
  return r;
}

}  // namespace engine
