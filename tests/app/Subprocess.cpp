#include "Subprocess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

namespace testsupport {

Subprocess::Subprocess(const std::vector<std::string>& argv, const std::string& cwd, const std::vector<std::string>& env) {
  int out[2], err[2];
  if (pipe2(out, O_CLOEXEC) != 0) return;
  if (pipe2(err, O_CLOEXEC) != 0) {
    close(out[0]);
    close(out[1]);
    return;
  }
  pid_ = fork();
  if (pid_ == 0) {
    dup2(out[1], 1);
    dup2(err[1], 2);
    if (!cwd.empty() && chdir(cwd.c_str()) != 0) _exit(126);
    for (const std::string& kv : env) putenv(const_cast<char*>(kv.c_str()));
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    execvp(args[0], args.data());
    _exit(127);
  }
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

int Subprocess::Wait() {
  if (pid_ <= 0) return -1;
  if (exitCode_ >= 0) return exitCode_;
  while (outFd_ >= 0 || errFd_ >= 0) {
    pollfd fds[2] = {{outFd_, POLLIN, 0}, {errFd_, POLLIN, 0}};
    if (poll(fds, 2, -1) < 0) {
      if (errno == EINTR) continue;
      break;
    }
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
  while (waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
  }
  exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return exitCode_;
}

void Subprocess::Terminate() {
  if (pid_ > 0 && exitCode_ < 0) kill(pid_, SIGTERM);
}

Result Run(const std::vector<std::string>& argv, const std::string& cwd, const std::vector<std::string>& env) {
  Subprocess p(argv, cwd, env);
  int code = p.Wait();
  return {code, p.Out(), p.Err()};
}

}  // namespace testsupport
