#include "engine/persist/DurableWrite.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "NewFile.h"

namespace engine {

namespace fs = std::filesystem;
using persist_detail::ErrnoReason;

fs::path DurableTempPath(const fs::path& file) {
  fs::path tmp = file;
  tmp += ".tmp";
  return tmp;
}

bool SyncDirectory(const fs::path& dir, std::string& error) {
  const fs::path where = dir.empty() ? fs::path(".") : dir;
  int fd = ::open(where.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) {
    error = ErrnoReason("cannot open " + where.string(), errno);
    return false;
  }
  const bool ok = ::fsync(fd) == 0;
  const int err = errno;
  ::close(fd);
  if (!ok) error = ErrnoReason("cannot sync " + where.string(), err);
  return ok;
}

bool WriteFileDurably(const fs::path& file, std::string_view text, std::string& error, const DurableWriteHooks& hooks) {
  const fs::path tmp = DurableTempPath(file);
  int err = persist_detail::WriteNewFile(tmp, text, error);
  // Whatever stands at the temporary name (left by a cut-short write, or a planted link) is
  // unlinked, never written through; if something reappears there the write fails.
  if (err == EEXIST && ::unlink(tmp.c_str()) == 0) err = persist_detail::WriteNewFile(tmp, text, error);
  if (err != 0) return false;
  if (hooks.tempWritten) hooks.tempWritten();
  if (::rename(tmp.c_str(), file.c_str()) != 0) {
    error = ErrnoReason("cannot rename into " + file.string(), errno);
    ::unlink(tmp.c_str());
    return false;
  }
  if (hooks.replaced) hooks.replaced();
  return SyncDirectory(file.parent_path(), error);
}

}  // namespace engine
