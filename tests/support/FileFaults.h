#pragma once
// Making file operations fail the way a full disk or another user's files do, without root
// tricks that a test machine may not allow.
#include <grp.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <functional>

namespace testsupport {

// While alive, this process cannot write a file past `bytes`: writes beyond fail (EFBIG) as on
// a full disk. The signal the kernel sends with that is ignored meanwhile.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &saved_);
    previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = saved_;
    limit.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, previousHandler_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit saved_{};
  void (*previousHandler_)(int) = SIG_DFL;
};

// Runs `body` where files of mode 000 are out of reach: in this process for an ordinary user,
// in a child that dropped to the user `nobody` when the tests run as root (who reads anything).
// `dir` is opened to everyone first, so that user can still work in it. Returns `body`'s result,
// or -1 when the child could not drop its privileges or died.
inline int RunWithoutReadingOthersFiles(const std::filesystem::path& dir, const std::function<int()>& body) {
  if (::geteuid() != 0) return body();
  std::filesystem::permissions(dir, std::filesystem::perms::all);
  pid_t child = ::fork();
  if (child < 0) return -1;
  if (child == 0) {
    constexpr uid_t kNobody = 65534;
    if (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) ::_exit(255);
    ::_exit(body() & 0x7f);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) == 255) return -1;
  return WEXITSTATUS(status);
}

}  // namespace testsupport
