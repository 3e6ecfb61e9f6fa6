#pragma once
// Replacing a stored file so that a crash at any moment leaves either the old or the new text,
// never half of one: the text goes to `<file>.tmp` (created afresh, never through a link), is
// synced and closed with every result checked, then renamed over the file, and the directory
// is synced so the rename itself survives a power cut.
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

struct DurableWriteHooks {
  // After the temporary file is complete on disk, before it replaces the file.
  std::function<void()> tempWritten;
  // After the rename, before the directory sync.
  std::function<void()> replaced;
};

// False with `error` set when a step failed; the old file is then untouched and no temporary
// file is left behind.
bool WriteFileDurably(const std::filesystem::path& file, std::string_view text, std::string& error,
                      const DurableWriteHooks& hooks = {});

// The temporary name WriteFileDurably uses for `file`.
std::filesystem::path DurableTempPath(const std::filesystem::path& file);

// Syncs a directory's entries to disk; false with `error` set on failure.
bool SyncDirectory(const std::filesystem::path& dir, std::string& error);

}  // namespace engine
