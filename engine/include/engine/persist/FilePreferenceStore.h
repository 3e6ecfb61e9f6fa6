#pragma once
// The desktop preference store: prefs.json in a data directory, a JSON object of strings.
// A flush never leaves a half-written prefs.json: it goes through the durable write (temporary
// file, sync, rename, directory sync), and the previous file stays as prefs.json.bak.
// A damaged prefs.json is never overwritten: it is moved to prefs.json.corrupt-<unix seconds>
// and the backup is read instead. One read only in part (a value that is not a text, a key
// written twice) is used, and a copy of it is kept under the same kind of name.
// A file that cannot be opened or read (permissions, a directory or FIFO in its place) is not
// damaged, only out of reach: nothing is renamed, and nothing is written in this run. The same
// holds when a damaged text cannot be kept aside: the only copy is never overwritten.
#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "engine/persist/PreferenceStore.h"

namespace engine {

class FilePreferenceStore final : public PreferenceStore {
 public:
  // Reads the directory's store at once (or starts empty). The game's wall clock
  // (engine::Services) dates the kept-aside files.
  explicit FilePreferenceStore(std::filesystem::path dataDir);

  std::string GetString(std::string_view key) const override;
  void SetString(std::string_view key, std::string value) override;
  // A failure is logged as an error the first time in a run, with its reason; later ones only
  // at debug level, so a full disk does not bury the log.
  bool Flush() override;
  // Writes `<what>.unreadable-<unix seconds>.txt` into the data directory. When that fails the
  // store writes nothing more in this run, since the next flush would replace the only copy.
  bool KeepAside(std::string_view what, std::string_view text) override;

  const std::filesystem::path& Directory() const { return dir_; }
  std::filesystem::path FilePath() const { return dir_ / "prefs.json"; }
  // Whether writing is blocked for this run.
  bool Blocked() const { return blocked_; }
  // Whether the latest flush failed (false before the first).
  bool LastFlushFailed() const { return lastFlushFailed_; }

  // Called at each step of a flush, for tests that cut a flush short (kill the process there).
  enum class FlushStep { TempWritten, BackupKept, Renamed };
  void SetFlushStepObserver(std::function<void(FlushStep)> observer) { stepObserver_ = std::move(observer); }

  // The exact text a flush writes for these values (keys sorted).
  static std::string Serialize(const std::map<std::string, std::string, std::less<>>& values);

 private:
  // Partial: some values were lost in the reading. Unreadable: damaged content. Inaccessible:
  // the file cannot be opened or read at all.
  enum class ReadResult { Missing, Ok, Partial, Unreadable, Inaccessible };
  ReadResult ReadFile(const std::filesystem::path& path);
  // Renames a damaged file aside; blocks writing when that fails.
  void MoveAsideOrBlock(const std::filesystem::path& path);
  // Keeps a copy of a file read in part (its text as read); blocks writing when that fails.
  void CopyAsideOrBlock(const std::filesystem::path& path);
  void Block(const std::string& reason);
  bool FlushFailed(const std::string& reason);
  std::string DatedSuffix() const;

  std::filesystem::path dir_;
  std::map<std::string, std::string, std::less<>> values_;
  std::string lastReadText_;  // the text ReadFile read last
  bool blocked_ = false;
  std::string blockReason_;
  bool lastFlushFailed_ = false;
  bool failureLogged_ = false;
  std::function<void(FlushStep)> stepObserver_;
};

}  // namespace engine
