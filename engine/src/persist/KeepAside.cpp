#include "engine/persist/KeepAside.h"

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <cerrno>

#include "NewFile.h"
#include "engine/persist/DurableWrite.h"

namespace engine {

namespace fs = std::filesystem;
using persist_detail::ErrnoReason;

namespace {

// Enough for any number of copies a player could pile up; a bound so a folder full of planted
// names cannot keep the search going for ever.
constexpr int kMaxCandidates = 1000;

fs::path Candidate(const AsideName& name, int i) {
  fs::path p = name.stem;
  if (i > 0) p += "-" + std::to_string(i);
  p += name.suffix;
  return p;
}

// Renames without replacing: EEXIST when `to` is taken.
int RenameNoReplace(const fs::path& from, const fs::path& to) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
  if (errno != EINVAL && errno != ENOSYS) return errno;
  // A file system without the flag: a hard link is exclusive too, then the old name goes.
  if (::link(from.c_str(), to.c_str()) != 0) return errno;
  ::unlink(from.c_str());
  return 0;
}

void SyncParent(const fs::path& target) {
  std::string ignored;  // the copy is complete; a failed directory sync only risks its name
  SyncDirectory(target.parent_path(), ignored);
}

}  // namespace

std::optional<fs::path> WriteAside(const AsideName& name, std::string_view text, std::string& error) {
  for (int i = 0; i < kMaxCandidates; ++i) {
    const fs::path target = Candidate(name, i);
    const int err = persist_detail::WriteNewFile(target, text, error);
    if (err == EEXIST) continue;
    if (err != 0) return std::nullopt;
    SyncParent(target);
    return target;
  }
  error = "no free name for " + Candidate(name, 0).string();
  return std::nullopt;
}

std::optional<fs::path> MoveAside(const fs::path& file, const AsideName& name, std::string& error) {
  for (int i = 0; i < kMaxCandidates; ++i) {
    const fs::path target = Candidate(name, i);
    const int err = RenameNoReplace(file, target);
    if (err == EEXIST) continue;
    if (err != 0) {
      error = ErrnoReason("cannot rename " + file.string() + " to " + target.string(), err);
      return std::nullopt;
    }
    SyncParent(target);
    return target;
  }
  error = "no free name for " + Candidate(name, 0).string();
  return std::nullopt;
}

}  // namespace engine
