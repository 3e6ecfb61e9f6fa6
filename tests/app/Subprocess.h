#pragma once
// Child processes for the tests that run the real executables: arguments, working directory,
// extra environment, and pipes for stdout and stderr.
#include <functional>
#include <string>
#include <sys/resource.h>
#include <sys/types.h>
#include <vector>

namespace testsupport {

// Runs in the child between fork and exec (system calls only: the test process may have
// threads); false ends the child with kSetupFailed instead of running the program.
using ChildSetup = std::function<bool()>;
constexpr int kSetupFailed = 125;
// The exit code Wait reports for a child it had to kill at its deadline.
constexpr int kTimedOut = 124;

// The child runs as this user and group, without supplementary groups (needs root).
ChildSetup AsUser(uid_t uid, gid_t gid);
// The child sees an empty, unreadable folder in place of `dir` (a private mount namespace; needs
// the right to make one).
ChildSetup HidingFolder(std::string dir);
// Whether this machine lets a child be set up so (the tests that need it skip otherwise).
bool SetupWorks(const ChildSetup& setup);

class Subprocess {
 public:
  Subprocess(const std::vector<std::string>& argv, const std::string& cwd, const std::vector<std::string>& env = {},
             const ChildSetup& setup = {});
  ~Subprocess();
  Subprocess(const Subprocess&) = delete;
  Subprocess& operator=(const Subprocess&) = delete;

  bool Started() const { return pid_ > 0; }
  pid_t Pid() const { return pid_; }
  // Reads stdout or stderr until a line contains `marker` (true) or the pipe ends (false).
  bool ReadOutUntil(const std::string& marker) { return ReadUntil(outFd_, out_, marker); }
  bool ReadErrUntil(const std::string& marker) { return ReadUntil(errFd_, err_, marker); }
  // Reads both pipes to their end and reaps the child: its exit code, or 128 + signal. With a
  // deadline (seconds > 0) a child still running then is killed and kTimedOut is returned.
  int Wait(double timeoutSeconds = 0);
  void Terminate();  // SIGTERM to this child only
  const std::string& Out() const { return out_; }
  const std::string& Err() const { return err_; }
  // What the reaped child used: CPU time and peak resident memory (benchmarks).
  const rusage& Usage() const { return usage_; }

 private:
  static bool ReadUntil(int& fd, std::string& into, const std::string& marker);
  pid_t pid_ = -1;
  int outFd_ = -1, errFd_ = -1;
  std::string out_, err_;
  int exitCode_ = -1;
  rusage usage_{};
};

struct Result {
  int exitCode;
  std::string out, err;
};
// The widget gallery executable, built beside the game's.
std::string GalleryBinary();

Result Run(const std::vector<std::string>& argv, const std::string& cwd, const std::vector<std::string>& env = {},
           const ChildSetup& setup = {}, double timeoutSeconds = 0);

}  // namespace testsupport
