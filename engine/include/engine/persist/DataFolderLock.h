#pragma once
// An exclusive lock on the data folder for the whole run, so two games started on one folder
// cannot overwrite each other's progress. The lock is an flock on the folder itself: it needs
// no lock file, and the system drops it when the process ends, however it ends.
#include <filesystem>
#include <string>

namespace engine {

class DataFolderLock {
 public:
  DataFolderLock() = default;
  ~DataFolderLock();
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;

  // False with `error` set when the folder cannot be opened or another holder has it.
  bool Acquire(const std::filesystem::path& folder, std::string& error);
  bool Held() const { return fd_ >= 0; }

 private:
  int fd_ = -1;
};

}  // namespace engine
