/*
 * Starts a program as a child with its stdout and stderr on pipes, and collects what it writes,
 * how it ended and what it used. The constructor forks; ReadUntil can follow one pipe while the
 * child runs; Wait drains both pipes and then reaps. A pid_ of -1 means no child, an exitCode_ of
 * -1 means not reaped yet, and an fd of -1 means that pipe is closed; the methods test these
 * before they act. Run is the whole course in one call.
 */
#include "Subprocess.h"

#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <sched.h>
#include <sys/mount.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>

namespace testsupport {

// Groups go first and the user last: once setuid has given up root, the other two calls would be
// refused.
ChildSetup AsUser(uid_t uid, gid_t gid) {
  return [uid, gid] { return setgroups(0, nullptr) == 0 && setgid(gid) == 0 && setuid(uid) == 0; };
}

// Making the mounts private first keeps the tmpfs inside the child's namespace; with shared
// propagation it would cover the folder outside the child as well.
ChildSetup HidingFolder(std::string dir) {
  return [dir = std::move(dir)] {
    return unshare(CLONE_NEWNS) == 0 && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
           mount("tmpfs", dir.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, "size=16k,mode=0000") == 0;
  };
}

std::string GalleryBinary() {
  const std::string game = BLOGGER_BINARY;
  return game.substr(0, game.find_last_of('/') + 1) + "blogger_gallery";
}

bool SetupWorks(const ChildSetup& setup) { return Run({"true"}, "", {}, setup, 30).exitCode == 0; }

Subprocess::Subprocess(const std::vector<std::string>& argv, const std::string& cwd, const std::vector<std::string>& env,
                       const ChildSetup& setup) {
  int out[2], err[2];
  if (pipe2(out, O_CLOEXEC) != 0) return;
  if (pipe2(err, O_CLOEXEC) != 0) {
    close(out[0]);
    close(out[1]);
    return;
  }
  pid_ = fork();
  if (pid_ == 0) {
    // The copies at 1 and 2 lack the close-on-exec flag, so they outlive execvp while the pipe
    // ends themselves close.
    dup2(out[1], 1);
    dup2(err[1], 2);
    if (setup && !setup()) _exit(kSetupFailed);
    if (!cwd.empty() && chdir(cwd.c_str()) != 0) _exit(126);
    for (const std::string& kv : env) putenv(const_cast<char*>(kv.c_str()));
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    execvp(args[0], args.data());
    _exit(127);
  }
  // While the parent held a write end, reads would never reach end of file, and Wait would hang.
  close(out[1]);
  close(err[1]);
  outFd_ = out[0];
  errFd_ = err[0];
  if (pid_ < 0) {
    close(outFd_);
    close(errFd_);
    outFd_ = errFd_ = -1;
  }
}

Subprocess::~Subprocess() {
  if (pid_ > 0 && exitCode_ < 0) {
    Terminate();
    Wait();
  }
  if (outFd_ >= 0) close(outFd_);
  if (errFd_ >= 0) close(errFd_);
}

bool Subprocess::ReadUntil(int& fd, std::string& into, const std::string& marker) {
  // Starts a marker's length before the new bytes, so a marker split between two calls is found:
  // with 100 bytes read and a marker of 5, from 95.
  std::size_t searched = into.size() > marker.size() ? into.size() - marker.size() : 0;
  while (fd >= 0) {
    if (into.find(marker, searched) != std::string::npos) return true;
    char buf[4096];
    ssize_t n = read(fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      close(fd);
      fd = -1;
      break;
    }
    into.append(buf, static_cast<std::size_t>(n));
  }
  return into.find(marker) != std::string::npos;
}

int Subprocess::Wait(double timeoutSeconds) {
  if (pid_ <= 0) return -1;
  if (exitCode_ >= 0) return exitCode_;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(timeoutSeconds);
  bool killed = false;
  while (outFd_ >= 0 || errFd_ >= 0) {
    int waitMs = -1;
    if (timeoutSeconds > 0) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
      if (left.count() <= 0) {
        kill(pid_, SIGKILL);  // a hang: its pipes close once it is gone
        killed = true;
        // Zero switches the deadline off, so the next poll waits without limit for the pipes to
        // close.
        timeoutSeconds = 0;
      } else {
        waitMs = static_cast<int>(left.count());
      }
    }
    pollfd fds[2] = {{outFd_, POLLIN, 0}, {errFd_, POLLIN, 0}};
    const int ready = poll(fds, 2, waitMs);
    if (ready < 0) {
      if (errno == EINTR) continue;
      break;
    }
    if (ready == 0) continue;
    int* fdp[2] = {&outFd_, &errFd_};
    std::string* into[2] = {&out_, &err_};
    for (int i = 0; i < 2; ++i) {
      if (*fdp[i] < 0 || !(fds[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
      char buf[4096];
      ssize_t n = read(*fdp[i], buf, sizeof buf);
      if (n > 0) {
        into[i]->append(buf, static_cast<std::size_t>(n));
      } else if (n == 0 || errno != EINTR) {
        close(*fdp[i]);
        *fdp[i] = -1;
      }
    }
  }
  int status = 0;
  while (wait4(pid_, &status, 0, &usage_) < 0 && errno == EINTR) {
  }
  // A child killed at the deadline reports kTimedOut rather than 128 + 9 = 137; one ended by
  // SIGTERM gives 143.
  exitCode_ = killed ? kTimedOut : WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return exitCode_;
}

void Subprocess::Terminate() {
  if (pid_ > 0 && exitCode_ < 0) kill(pid_, SIGTERM);
}

Result Run(const std::vector<std::string>& argv, const std::string& cwd, const std::vector<std::string>& env,
           const ChildSetup& setup, double timeoutSeconds) {
  Subprocess p(argv, cwd, env, setup);
  int code = p.Wait(timeoutSeconds);
  return {code, p.Out(), p.Err()};
}

}  // namespace testsupport
