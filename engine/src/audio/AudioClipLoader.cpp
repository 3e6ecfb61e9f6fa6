#include "engine/audio/AudioClipLoader.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <filesystem>
#include <future>
#include <map>
#include <mutex>
#include <span>
#include <system_error>
#include <thread>

#include "engine/Engine.h"
#include "engine/FileRead.h"
#include "engine/Log.h"
#include "engine/audio/AudioDecode.h"

namespace engine {

namespace {

const std::string kEmpty;
constexpr std::uintmax_t kMaxClipFileBytes = 64u * 1024u * 1024u;

bool EndsWithNoCase(std::string_view s, std::string_view suffix) {
  if (s.size() < suffix.size()) return false;
  return std::equal(suffix.begin(), suffix.end(), s.end() - static_cast<std::ptrdiff_t>(suffix.size()),
                    [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
}

// Keys are relative paths made of plain names: nothing in them may climb out of the root.
bool IsSafeKey(std::string_view key) {
  if (key.empty() || key.size() > 512 || key.front() == '/') return false;
  if (!EndsWithNoCase(key, ".wav") && !EndsWithNoCase(key, ".ogg")) return false;
  std::size_t start = 0;
  while (start <= key.size()) {
    std::size_t slash = key.find('/', start);
    if (slash == std::string_view::npos) slash = key.size();
    std::string_view part = key.substr(start, slash - start);
    if (part.empty() || part == "." || part == "..") return false;
    for (char c : part)
      if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.')) return false;
    start = slash + 1;
  }
  return true;
}

// Verdicts of checks made ahead, by file path; one is good only for the file as it was then.
struct Verdict {
  std::uintmax_t size = 0;
  std::filesystem::file_time_type written;
  std::string error;
};
std::mutex verdictsMutex;
std::map<std::string, Verdict> verdicts;

bool FileStamp(const std::filesystem::path& path, std::uintmax_t& size, std::filesystem::file_time_type& written) {
  std::error_code ec;
  size = std::filesystem::file_size(path, ec);
  if (ec) return false;
  written = std::filesystem::last_write_time(path, ec);
  return !ec;
}

void Finish(const std::shared_ptr<detail::ClipLoadState>& s) {
  s->done = true;
  auto handlers = std::move(s->handlers);
  s->handlers.clear();
  for (auto& h : handlers) {
    if (s->released) break;
    h(AudioClipHandle(s));
  }
}

}  // namespace

const std::string& AudioClipHandle::Error() const { return state_ ? state_->error : kEmpty; }
const std::string& AudioClipHandle::Key() const { return state_ ? state_->key : kEmpty; }

void AudioClipHandle::Completed(std::function<void(AudioClipHandle)> handler) const {
  if (!IsValid() || !handler) return;
  if (!state_->done) {
    state_->handlers.push_back(std::move(handler));
    return;
  }
  if (!Engine::HasCurrent()) return;
  std::weak_ptr<detail::ClipLoadState> weak = state_;
  Engine::Current().Post([weak, handler = std::move(handler)] {
    auto s = weak.lock();
    if (s && !s->released) handler(AudioClipHandle(s));
  });
}

void AudioClipHandle::Release() {
  if (!IsValid()) return;
  state_->released = true;
  state_->result.reset();
  state_->handlers.clear();
}

// `seconds` > 0: only the start of a compressed stream is decoded.
static DecodeResult ReadClip(const std::string& root, const std::string& key, double seconds = 0) {
  if (!IsSafeKey(key)) return {nullptr, "'" + key + "' is not a clip reference"};
  const std::filesystem::path path = std::filesystem::path(root) / key;
  FileReadResult read = ReadRegularFile(path, kMaxClipFileBytes);
  if (!read.ok) return {nullptr, path.string() + ": cannot be read (" + read.error + ")"};
  const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(read.bytes.data()), read.bytes.size());
  DecodeResult r = seconds > 0 ? DecodeAudioStart(bytes, key, seconds) : DecodeAudio(bytes, key);
  if (!r.clip) r.error += " (" + path.string() + ")";
  return r;
}

DecodeResult AudioClipLoader::LoadClipNow(const std::string& key) const { return ReadClip(root_, key); }

std::shared_ptr<AudioClip> AudioClipLoader::LoadClipDeferred(const std::string& key) const {
  return std::make_shared<AudioClip>(key, [root = root_, key](std::string& error) {
    DecodeResult r = ReadClip(root, key);
    error = std::move(r.error);
    return std::move(r.clip);
  });
}

// The first tenth of a second: the headers and first packets, where a damaged file shows.
static std::string CheckNow(const std::string& root, const std::string& key) { return ReadClip(root, key, 0.1).error; }

std::string AudioClipLoader::CheckClip(const std::string& key) const {
  if (IsSafeKey(key)) {
    const std::string path = (std::filesystem::path(root_) / key).lexically_normal().string();
    std::uintmax_t size = 0;
    std::filesystem::file_time_type written;
    if (FileStamp(path, size, written)) {
      std::lock_guard<std::mutex> lock(verdictsMutex);
      auto it = verdicts.find(path);
      if (it != verdicts.end() && it->second.size == size && it->second.written == written) return it->second.error;
    }
  }
  return CheckNow(root_, key);
}

std::unique_ptr<AudioClipLoader::CheckAhead> AudioClipLoader::StartCheckAhead(std::string root, std::string folder) {
  auto work = [root = std::move(root), folder = std::move(folder)] {
    std::vector<std::string> keys;
    std::error_code ec;
    for (auto it = std::filesystem::recursive_directory_iterator(std::filesystem::path(root) / folder, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
      if (!it->is_regular_file(ec)) continue;
      std::string key = it->path().lexically_relative(root).generic_string();
      if (IsSafeKey(key)) keys.push_back(std::move(key));
    }
    // Each file's stamp is taken before it is read: a change meanwhile gives a new stamp later.
    std::vector<Verdict> found(keys.size());
    std::vector<bool> stamped(keys.size());
    for (std::size_t i = 0; i < keys.size(); ++i)
      stamped[i] = FileStamp(std::filesystem::path(root) / keys[i], found[i].size, found[i].written);
    const std::vector<std::string> errors = AudioClipLoader(root).CheckClipsNow(keys);
    std::lock_guard<std::mutex> lock(verdictsMutex);
    for (std::size_t i = 0; i < keys.size(); ++i) {
      if (!stamped[i]) continue;
      found[i].error = errors[i];
      verdicts[(std::filesystem::path(root) / keys[i]).lexically_normal().string()] = std::move(found[i]);
    }
  };
  try {
    return std::make_unique<CheckAhead>(std::thread(std::move(work)));
  } catch (const std::system_error&) {
    return std::make_unique<CheckAhead>(std::thread());  // no thread to spare: the checks happen when asked
  }
}

std::vector<std::string> AudioClipLoader::CheckClips(const std::vector<std::string>& keys) const {
  return CheckClipsNow(keys, true);
}

std::vector<std::string> AudioClipLoader::CheckClipsNow(const std::vector<std::string>& keys, bool ahead) const {
  std::vector<std::string> out(keys.size());
  // A few workers take the next key in turn; opening a stream and its first packets is most of
  // a check, and each clip's is independent of the others'.
  std::atomic<std::size_t> next{0};
  auto work = [&] {
    for (std::size_t i = next++; i < keys.size(); i = next++) out[i] = ahead ? CheckClip(keys[i]) : CheckNow(root_, keys[i]);
  };
  const std::size_t workers = std::min<std::size_t>({keys.size(), std::max(1u, std::thread::hardware_concurrency()), 8});
  std::vector<std::thread> threads;
  for (std::size_t w = 1; w < workers; ++w) {
    try {
      threads.emplace_back(work);
    } catch (const std::system_error&) {
      break;  // no thread to spare: fewer workers
    }
  }
  work();
  for (std::thread& t : threads) t.join();
  return out;
}

AudioClipLoader::AudioClipLoader(std::string rootDirectory) : root_(std::move(rootDirectory)) {}

bool AudioClipLoader::IsValidKey(std::string_view key) const {
  if (!IsSafeKey(key)) return false;
  std::error_code ec;
  return std::filesystem::is_regular_file(std::filesystem::path(root_) / std::string(key), ec);
}

AudioClipHandle AudioClipLoader::LoadClipAsync(std::string key) const {
  auto state = std::make_shared<detail::ClipLoadState>();
  state->key = key;
  if (!Engine::HasCurrent()) {
    Log::Error("AudioClipLoader: no running engine to load '" + key + "' on");
    state->status = LoadStatus::Failed;
    state->error = "no engine";
    state->done = true;
    return AudioClipHandle(state);
  }
  // The file is read and decoded on a worker meanwhile; the load finishes on the main thread
  // next frame, waiting there for the worker if it is not done yet, so it is always that frame.
  auto work = std::make_shared<std::future<DecodeResult>>();
  try {
    *work = std::async(std::launch::async, ReadClip, root_, key, 0.0);
  } catch (const std::system_error&) {
    *work = std::async(std::launch::deferred, ReadClip, root_, key, 0.0);  // no thread to spare: decode in place
  }
  Engine::Current().Post([state, work] {
    DecodeResult r = work->get();
    if (state->released) return;
    if (r.clip) {
      state->result = std::move(r.clip);
      state->status = LoadStatus::Succeeded;
    } else {
      state->status = LoadStatus::Failed;
      state->error = r.error;
      Log::Warning("AudioClipLoader: " + r.error);
    }
    Finish(state);
  });
  return AudioClipHandle(state);
}

}  // namespace engine
