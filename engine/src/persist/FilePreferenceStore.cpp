#include "engine/persist/FilePreferenceStore.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/persist/JsonValue.h"
#include "engine/persist/JsonWriter.h"
#include "engine/services/Services.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// prefs.json holds other texts escaped inside it, so it may be larger than one record.
constexpr std::size_t kMaxFileBytes = 64u * 1024u * 1024u;

std::string ErrnoText(int err) { return std::strerror(err); }

bool WriteAll(int fd, std::string_view data) {
  while (!data.empty()) {
    ssize_t n = ::write(fd, data.data(), data.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// Writes and syncs a whole file; on failure sets `error` and removes what it wrote.
bool WriteFileSynced(const fs::path& path, std::string_view data, std::string& error) {
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    error = "cannot create " + path.string() + ": " + ErrnoText(errno);
    return false;
  }
  bool ok = WriteAll(fd, data) && ::fsync(fd) == 0;
  int err = errno;
  if (::close(fd) != 0 && ok) {
    ok = false;
    err = errno;
  }
  if (!ok) {
    error = "cannot write " + path.string() + ": " + ErrnoText(err);
    ::unlink(path.c_str());
  }
  return ok;
}

bool SyncDirectory(const fs::path& dir) {
  int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  bool ok = ::fsync(fd) == 0;
  ::close(fd);
  return ok;
}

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
  std::error_code ec;
  fs::remove(dir_ / "prefs.json.tmp", ec);  // left by a flush that was cut short; prefs.json is intact

  // A file read only in part is copied aside: the next flush would write it without the rest.
  ReadResult r = ReadFile(main);
  if (r == ReadResult::Partial && !MoveAside(main, true)) blocked_ = true;
  if (r == ReadResult::Ok || r == ReadResult::Partial) return;
  if (r == ReadResult::Unreadable && !MoveAside(main)) blocked_ = true;

  ReadResult rb = ReadFile(bak);
  if (rb == ReadResult::Ok || rb == ReadResult::Partial) {
    Log::Warning("Preferences: read from the backup " + bak.string());
    if (rb == ReadResult::Partial && !MoveAside(bak, true)) blocked_ = true;
  } else {
    values_.clear();
    if (rb == ReadResult::Unreadable && !MoveAside(bak)) blocked_ = true;
  }
}

FilePreferenceStore::ReadResult FilePreferenceStore::ReadFile(const fs::path& path) {
  std::error_code ec;
  auto status = fs::status(path, ec);
  if (ec || status.type() == fs::file_type::not_found) return ReadResult::Missing;
  std::ifstream in(path, std::ios::binary);
  std::string text;
  bool ok = false;
  if (in && fs::is_regular_file(status)) {
    auto size = fs::file_size(path, ec);
    if (!ec && size <= kMaxFileBytes) {
      std::ostringstream ss;
      ss << in.rdbuf();
      text = std::move(ss).str();
      ok = !in.bad();
    }
  }
  JsonParseError err;
  std::optional<JsonValue> doc;
  if (ok) {
    JsonParseLimits limits;
    limits.maxBytes = kMaxFileBytes;
    doc = ParseJson(text, &err, limits);
  } else {
    err.message = "cannot read the file";
  }
  if (!doc || !doc->IsObject()) {
    Log::Error("Preferences: " + path.string() + " is unreadable (" + (doc ? "not an object" : err.Describe()) + ")");
    return ReadResult::Unreadable;
  }
  values_.clear();
  bool partial = false;
  for (auto& [key, value] : doc->Members()) {
    if (!value.IsString()) {
      Log::Warning("Preferences: value of '" + key + "' in " + path.string() + " is not a text; ignored");
      partial = true;
      continue;
    }
    values_.insert_or_assign(key, value.Text());
  }
  return partial ? ReadResult::Partial : ReadResult::Ok;
}

fs::path FilePreferenceStore::FreeName(const fs::path& base) const {
  std::error_code ec;
  if (!fs::exists(base, ec)) return base;
  for (int i = 1;; ++i) {
    fs::path candidate = base;
    candidate += "-" + std::to_string(i);
    if (!fs::exists(candidate, ec)) return candidate;
  }
}

bool FilePreferenceStore::MoveAside(const fs::path& path, bool keepOriginal) {
  fs::path target = path;
  target += ".corrupt-" + std::to_string(Services::Clock().UtcNowSeconds());
  target = FreeName(target);
  std::error_code ec;
  if (keepOriginal)
    fs::copy_file(path, target, ec);
  else
    fs::rename(path, target, ec);
  if (ec) {
    Log::Error("Preferences: cannot " + std::string(keepOriginal ? "copy " : "move ") + path.string() +
               " aside: " + ec.message() + "; nothing will be written until it is removed");
    return false;
  }
  Log::Error("Preferences: kept the " + std::string(keepOriginal ? "partly " : "") + "unreadable " + path.string() +
             " as " + target.string());
  return true;
}

std::string FilePreferenceStore::GetString(std::string_view key) const {
  auto it = values_.find(key);
  return it == values_.end() ? std::string() : it->second;
}

void FilePreferenceStore::SetString(std::string_view key, std::string value) {
  values_.insert_or_assign(std::string(key), std::move(value));
}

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

bool FilePreferenceStore::Flush() {
  const fs::path main = FilePath();
  if (blocked_) {
    Log::Error("Preferences: not writing " + main.string() + ": an unreadable file is still in the way");
    return false;
  }
  std::error_code ec;
  fs::create_directories(dir_, ec);
  const fs::path tmp = dir_ / "prefs.json.tmp";
  const fs::path bak = dir_ / "prefs.json.bak";
  std::string error;
  if (!WriteFileSynced(tmp, Serialize(values_), error)) {
    Log::Error("Preferences: flush failed: " + error);
    return false;
  }
  if (stepObserver_) stepObserver_(FlushStep::TempWritten);
  // The backup is a second name for the current file, so prefs.json exists at every moment.
  if (fs::exists(main, ec)) {
    if (::unlink(bak.c_str()) != 0 && errno != ENOENT)
      Log::Warning("Preferences: cannot replace " + bak.string() + ": " + ErrnoText(errno));
    else if (::link(main.c_str(), bak.c_str()) != 0)
      Log::Warning("Preferences: cannot keep a backup " + bak.string() + ": " + ErrnoText(errno));
  }
  if (stepObserver_) stepObserver_(FlushStep::BackupKept);
  if (::rename(tmp.c_str(), main.c_str()) != 0) {
    int err = errno;
    ::unlink(tmp.c_str());
    Log::Error("Preferences: flush failed: cannot rename into " + main.string() + ": " + ErrnoText(err));
    return false;
  }
  if (stepObserver_) stepObserver_(FlushStep::Renamed);
  if (!SyncDirectory(dir_)) {
    Log::Error("Preferences: flush of " + dir_.string() + " failed: " + ErrnoText(errno));
    return false;
  }
  return true;
}

bool FilePreferenceStore::KeepAside(std::string_view what, std::string_view text) {
  std::error_code ec;
  fs::create_directories(dir_, ec);
  std::string stem = SafeFilePart(what) + ".unreadable-" + std::to_string(Services::Clock().UtcNowSeconds());
  fs::path target = dir_ / (stem + ".txt");
  for (int i = 1; fs::exists(target, ec); ++i) target = dir_ / (stem + "-" + std::to_string(i) + ".txt");
  std::string error;
  if (!WriteFileSynced(target, text, error)) {
    Log::Error("Preferences: cannot keep the unreadable " + std::string(what) + ": " + error);
    return false;
  }
  SyncDirectory(dir_);
  Log::Error("Preferences: kept the unreadable " + std::string(what) + " as " + target.string());
  return true;
}

}  // namespace engine
