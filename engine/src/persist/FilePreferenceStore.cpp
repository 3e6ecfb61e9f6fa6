/*
 * Keeps text preferences in memory and stores them as one JSON object in prefs.json, with the
 * previous version in prefs.json.bak. The constructor loads the main file, or the backup if that
 * fails, and puts damaged files aside before a flush could overwrite them. SetString changes only
 * values_; Flush writes a temporary file, links the current file as backup and renames the new one
 * into place. Where stored data can be neither read nor kept, Block is called and Flush then
 * refuses to write.
 */
#include "engine/persist/FilePreferenceStore.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <set>

#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/persist/DurableWrite.h"
#include "engine/persist/JsonValue.h"
#include "engine/persist/JsonWriter.h"
#include "engine/persist/KeepAside.h"
#include "engine/persist/StoredFileRead.h"
#include "engine/services/Services.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// prefs.json holds other texts escaped inside it, so it may be larger than one record.
constexpr std::size_t kMaxFileBytes = 64u * 1024u * 1024u;

// Turns each byte outside letters, digits, "-" and "_" into "_", so "slot/1 a" becomes "slot_1_a".
// An empty name becomes "record".
std::string SafeFilePart(std::string_view what) {
  std::string out;
  for (char c : what) {
    bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
    out += ok ? c : '_';
  }
  return out.empty() ? "record" : out;
}

}  // namespace

FilePreferenceStore::FilePreferenceStore(fs::path dataDir) : dir_(std::move(dataDir)) {
  const fs::path main = FilePath();
  const fs::path bak = dir_ / "prefs.json.bak";
  // Left by a flush that was cut short; prefs.json is intact. Unlinked, never followed.
  ::unlink(DurableTempPath(main).c_str());

  ReadResult r = ReadFile(main);
  if (r == ReadResult::Ok) return;
  if (r == ReadResult::Partial) {
    // The next flush would write it without the values it could not use.
    CopyAsideOrBlock(main);
    return;
  }
  if (r == ReadResult::Inaccessible) {
    Block("cannot read " + main.string());
    // The backup shows the player's last progress; nothing is written over either file.
    if (ReadResult rb = ReadFile(bak); rb == ReadResult::Ok || rb == ReadResult::Partial)
      Log::Warning("Preferences: read from the backup " + bak.string());
    else
      values_.clear();
    return;
  }
  // Missing and Unreadable both go on to the backup, but only Unreadable has a file to move away.
  if (r == ReadResult::Unreadable) MoveAsideOrBlock(main);

  ReadResult rb = ReadFile(bak);
  if (rb == ReadResult::Ok || rb == ReadResult::Partial) {
    Log::Warning("Preferences: read from the backup " + bak.string());
    // Must come before any further ReadFile, which would overwrite lastReadText_. The copy is
    // needed because the first flush unlinks the backup.
    if (rb == ReadResult::Partial) CopyAsideOrBlock(bak);
    return;
  }
  values_.clear();
  if (rb == ReadResult::Unreadable) MoveAsideOrBlock(bak);
  // The first flush replaces the backup with a link to prefs.json.
  if (rb == ReadResult::Inaccessible) Block("cannot read " + bak.string());
}

// Replaces values_ only once the text has parsed to an object; with Missing, Inaccessible or
// Unreadable they stay as they were. Partial means the values are usable but something in the file
// was not taken over. lastReadText_ holds the raw text after Ok and Partial and is empty
// otherwise.
FilePreferenceStore::ReadResult FilePreferenceStore::ReadFile(const fs::path& path) {
  StoredFileRead read = ReadStoredFile(path, kMaxFileBytes);
  lastReadText_.clear();
  using Status = StoredFileRead::Status;
  if (read.status == Status::Missing) return ReadResult::Missing;
  if (read.status == Status::NotRegular || read.status == Status::Failed) {
    Log::Error("Preferences: cannot read " + path.string() + " (" + read.error + ")");
    return ReadResult::Inaccessible;
  }
  JsonParseError err;
  std::optional<JsonValue> doc;
  if (read.status == Status::Ok) {
    JsonParseLimits limits;
    limits.maxBytes = kMaxFileBytes;
    doc = ParseJson(read.text, &err, limits);
  } else {
    // The read gave no usable text, so the reader's own message stands in for a parse error and
    // the result is Unreadable.
    err.message = read.error;
  }
  if (!doc || !doc->IsObject()) {
    Log::Error("Preferences: " + path.string() + " is unreadable (" + (doc ? "not an object" : err.Describe()) + ")");
    return ReadResult::Unreadable;
  }
  lastReadText_ = std::move(read.text);
  values_.clear();
  bool partial = false;
  std::set<std::string_view> seen;
  for (auto& [key, value] : doc->Members()) {
    if (!seen.insert(key).second) {
      Log::Warning("Preferences: key '" + key + "' appears more than once in " + path.string() +
                   "; the last one is used");
      // A repeated key counts as a loss too: the map keeps one value per key, so the next flush
      // would drop the other.
      partial = true;
    }
    if (!value.IsString()) {
      Log::Warning("Preferences: value of '" + key + "' in " + path.string() + " is not a text; ignored");
      partial = true;
      continue;
    }
    values_.insert_or_assign(key, value.Text());
  }
  return partial ? ReadResult::Partial : ReadResult::Ok;
}

std::string FilePreferenceStore::DatedSuffix() const { return std::to_string(Services::Clock().UtcNowSeconds()); }

// Keeps the first reason, which Flush reports each time. Values can still be read and set in
// memory.
void FilePreferenceStore::Block(const std::string& reason) {
  blocked_ = true;
  if (blockReason_.empty()) blockReason_ = reason;
  Log::Error("Preferences: " + reason + "; nothing will be saved in this run, so that nothing stored is lost");
}

// Renames the file away, since a flush would otherwise replace it; the new name is the old one
// plus ".corrupt-" and the UTC seconds.
void FilePreferenceStore::MoveAsideOrBlock(const fs::path& path) {
  std::string error;
  fs::path stem = path;
  stem += ".corrupt-" + DatedSuffix();
  if (auto target = MoveAside(path, {stem, ""}, error))
    Log::Error("Preferences: kept the unreadable " + path.string() + " as " + target->string());
  else
    Block("cannot move the unreadable " + path.string() + " aside (" + error + ")");
}

// Writes lastReadText_ rather than reading the path again, so it has to follow the ReadFile of
// that same path. The original stays where it is.
void FilePreferenceStore::CopyAsideOrBlock(const fs::path& path) {
  std::string error;
  fs::path stem = path;
  stem += ".corrupt-" + DatedSuffix();
  if (auto target = WriteAside({stem, ""}, lastReadText_, error))
    Log::Error("Preferences: kept the partly unreadable " + path.string() + " as " + target->string());
  else
    Block("cannot keep a copy of the partly unreadable " + path.string() + " (" + error + ")");
}

// A missing key and a stored empty text look the same to the caller.
std::string FilePreferenceStore::GetString(std::string_view key) const {
  auto it = values_.find(key);
  return it == values_.end() ? std::string() : it->second;
}

void FilePreferenceStore::SetString(std::string_view key, std::string value) {
  values_.insert_or_assign(std::string(key), std::move(value));
}

// The map is ordered by key, so equal values always give the same text.
std::string FilePreferenceStore::Serialize(const std::map<std::string, std::string, std::less<>>& values) {
  JsonWriter w;
  w.BeginObject();
  for (auto& [key, value] : values) {
    w.Key(key);
    w.String(value);
  }
  w.EndObject();
  return w.Take();
}

// Logs the first failure as an error and later ones at debug level, so repeated flushes do not
// flood the log. Returns false so that Flush can return it directly.
bool FilePreferenceStore::FlushFailed(const std::string& reason) {
  lastFlushFailed_ = true;
  const std::string line = "Preferences: flush failed: " + reason;
  if (failureLogged_) {
    Log::Debug(line);
  } else {
    failureLogged_ = true;
    Log::Error(line);
  }
  return false;
}

bool FilePreferenceStore::Flush() {
  const fs::path main = FilePath();
  if (blocked_) return FlushFailed("not writing " + main.string() + ": " + blockReason_);
  std::error_code ec;
  // The result is not checked here: if the folder is still missing, the write below fails and
  // reports it.
  fs::create_directories(dir_, ec);
  const fs::path bak = dir_ / "prefs.json.bak";
  DurableWriteHooks hooks;
  // Runs after the temporary file is complete and before the rename, so a failed write leaves the
  // old backup alone. After the rename the linked name still refers to the previous contents.
  hooks.tempWritten = [&] {
    if (stepObserver_) stepObserver_(FlushStep::TempWritten);
    // The backup is a second name for the current file, so prefs.json exists at every moment.
    if (fs::exists(main, ec)) {
      // link fails if the name exists, so the old backup goes first; ENOENT only means there was
      // none. A failed backup is a warning and does not stop the flush.
      if (::unlink(bak.c_str()) != 0 && errno != ENOENT)
        Log::Warning("Preferences: cannot replace " + bak.string() + ": " + std::strerror(errno));
      else if (::link(main.c_str(), bak.c_str()) != 0)
        Log::Warning("Preferences: cannot keep a backup " + bak.string() + ": " + std::strerror(errno));
    }
    if (stepObserver_) stepObserver_(FlushStep::BackupKept);
  };
  hooks.replaced = [&] {
    if (stepObserver_) stepObserver_(FlushStep::Renamed);
  };
  std::string error;
  // Can also fail after the rename, when the folder cannot be synced: the new file is then in
  // place, but the flush still counts as failed.
  if (!WriteFileDurably(main, Serialize(values_), error, hooks)) return FlushFailed(error);
  lastFlushFailed_ = false;
  return true;
}

// Stores a text its caller could not read in a file of its own, for example "slot_1.unreadable-"
// plus the UTC seconds and ".txt". If that fails, saving is blocked so that a later flush cannot
// replace the stored original.
bool FilePreferenceStore::KeepAside(std::string_view what, std::string_view text) {
  std::error_code ec;
  fs::create_directories(dir_, ec);
  std::string error;
  const AsideName name{dir_ / (SafeFilePart(what) + ".unreadable-" + DatedSuffix()), ".txt"};
  if (auto target = WriteAside(name, text, error)) {
    Log::Error("Preferences: kept the unreadable " + std::string(what) + " as " + target->string());
    return true;
  }
  Block("cannot keep the unreadable " + std::string(what) + " aside (" + error + ")");
  return false;
}

}  // namespace engine
