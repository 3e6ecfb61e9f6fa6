/*
 * Holds an exclusive flock on the data folder to keep a second game out; the lock lasts while fd_
 * stays open, and the destructor's close releases it.
 */
#include "engine/persist/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

#include "NewFile.h"

namespace engine {

DataFolderLock::~DataFolderLock() {
  if (fd_ >= 0) ::close(fd_);
}

bool DataFolderLock::Acquire(const std::filesystem::path& folder, std::string& error) {
  if (fd_ >= 0) return true;
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) {
    error = persist_detail::ErrnoReason("cannot open the data folder " + folder.string(), errno);
    return false;
  }
  int rc;
  // A signal can interrupt the call, which says nothing about the lock, so it is repeated.
  do rc = ::flock(fd, LOCK_EX | LOCK_NB);
  while (rc != 0 && errno == EINTR);
  if (rc != 0) {
    // Saved because close may change errno.
    const int err = errno;
    ::close(fd);
    if (err == EWOULDBLOCK)
      error = "the data folder " + folder.string() + " is in use by another running game";
    else
      error = persist_detail::ErrnoReason("cannot lock the data folder " + folder.string(), err);
    return false;
  }
  fd_ = fd;
  return true;
}

}  // namespace engine
