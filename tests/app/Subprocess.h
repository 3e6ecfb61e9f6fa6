#pragma once
// Child processes for the tests that run the real executables: arguments, working directory,
// extra environment, and pipes for stdout and stderr.
#include <string>
#include <sys/types.h>
#include <vector>

namespace testsupport {

class Subprocess {
 public:
  Subprocess(const std::vector<std::string>& argv, const std::string& cwd, const std::vector<std::string>& env = {});
  ~Subprocess();
  Subprocess(const Subprocess&) = delete;
  Subprocess& operator=(const Subprocess&) = delete;

  bool Started() const { return pid_ > 0; }
  pid_t Pid() const { return pid_; }
  // Reads stdout or stderr until a line contains `marker` (true) or the pipe ends (false).
  bool ReadOutUntil(const std::string& marker) { return ReadUntil(outFd_, out_, marker); }
  bool ReadErrUntil(const std::string& marker) { return ReadUntil(errFd_, err_, marker); }
  // Reads both pipes to their end and reaps the child: its exit code, or 128 + signal.
  int Wait();
  void Terminate();  // SIGTERM to this child only
  const std::string& Out() const { return out_; }
  const std::string& Err() const { return err_; }

 private:
  static bool ReadUntil(int& fd, std::string& into, const std::string& marker);
  pid_t pid_ = -1;
  int outFd_ = -1, errFd_ = -1;
  std::string out_, err_;
  int exitCode_ = -1;
};

struct Result {
  int exitCode;
  std::string out, err;
};
Result Run(const std::vector<std::string>& argv, const std::string& cwd, const std::vector<std::string>& env = {});

}  // namespace testsupport
