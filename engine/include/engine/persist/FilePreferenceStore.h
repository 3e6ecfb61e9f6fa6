#pragma once
// The desktop preference store: prefs.json in a data directory, a JSON object of strings.
// A flush never leaves a half-written prefs.json: it writes prefs.json.tmp, syncs it, keeps the
// previous file as prefs.json.bak, renames the new one into place and syncs the directory.
// An unreadable prefs.json is never overwritten: it is moved to prefs.json.corrupt-<unix seconds>
// and the backup is read instead. One read only in part (a value that is not a text) is used,
// and a copy of it is kept under the same kind of name.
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
  bool Flush() override;
  // Writes `<what>.unreadable-<unix seconds>.txt` into the data directory.
  bool KeepAside(std::string_view what, std::string_view text) override;

  const std::filesystem::path& Directory() const { return dir_; }
  std::filesystem::path FilePath() const { return dir_ / "prefs.json"; }

  // Called at each step of a flush, for tests that cut a flush short (kill the process there).
  enum class FlushStep { TempWritten, BackupKept, Renamed };
  void SetFlushStepObserver(std::function<void(FlushStep)> observer) { stepObserver_ = std::move(observer); }

  // The exact text a flush writes for these values (keys sorted).
  static std::string Serialize(const std::map<std::string, std::string, std::less<>>& values);

 private:
  enum class ReadResult { Missing, Ok, Partial, Unreadable };  // Partial: some values were not texts
  ReadResult ReadFile(const std::filesystem::path& path);
  // To <path>.corrupt-<unix seconds>; a copy when `keepOriginal`, so
  // the file stays in place until the next flush replaces it.
  bool MoveAside(const std::filesystem::path& path, bool keepOriginal = false);
  std::filesystem::path FreeName(const std::filesystem::path& base) const;

  std::filesystem::path dir_;
  std::map<std::string, std::string, std::less<>> values_;
  // Set when an unreadable file could not be moved aside: flushing would destroy it.
  bool blocked_ = false;
  std::function<void(FlushStep)> stepObserver_;
};

}  // namespace engine
