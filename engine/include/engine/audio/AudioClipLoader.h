#pragma once
// Clip loading by asset reference: a key such as "audio/music/loading.ogg", relative to the
// loader's root folder. The file is decoded on a worker thread, and the load finishes on the
// main thread in Phase::Input of the next frame (always that frame, so runs stay deterministic); its
// completion handlers run there, in the order they were attached, never inside the call.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/Routine.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDecode.h"

namespace engine {

enum class LoadStatus { None, Succeeded, Failed };

class AudioClipHandle;

namespace detail {
struct ClipLoadState : AsyncOperation {
  std::string key;
  LoadStatus status = LoadStatus::None;
  std::shared_ptr<AudioClip> result;
  std::string error;
  bool done = false;
  bool released = false;
  std::vector<std::function<void(AudioClipHandle)>> handlers;
  bool IsDone() const override { return done; }
};
}  // namespace detail

// A handle is a cheap copy; Release through any copy invalidates them all.
class AudioClipHandle {
 public:
  AudioClipHandle() = default;
  explicit AudioClipHandle(std::shared_ptr<detail::ClipLoadState> s) : state_(std::move(s)) {}

  bool IsValid() const { return state_ && !state_->released; }
  bool IsDone() const { return IsValid() && state_->done; }
  LoadStatus Status() const { return IsValid() ? state_->status : LoadStatus::None; }
  std::shared_ptr<AudioClip> Result() const { return IsValid() ? state_->result : nullptr; }
  const std::string& Error() const;
  const std::string& Key() const;
  // Runs `handler` on the main thread once the load is done: next frame when it already is.
  // Nothing runs for an invalid handle or once released.
  void Completed(std::function<void(AudioClipHandle)> handler) const;
  // Drops the clip (voices playing it keep their samples until they end); the handle goes invalid.
  void Release();
  // For routines: co_await engine::Wait(handle.Operation()).
  std::shared_ptr<AsyncOperation> Operation() const { return state_; }
  bool SameLoad(const AudioClipHandle& o) const { return state_ == o.state_; }

 private:
  std::shared_ptr<detail::ClipLoadState> state_;
};

class AudioClipLoader {
 public:
  explicit AudioClipLoader(std::string rootDirectory);

  // A key names a loadable asset: a relative path inside the root (no "..", no absolute path),
  // ending in .wav or .ogg, of a file that exists.
  bool IsValidKey(std::string_view key) const;
  AudioClipHandle LoadClipAsync(std::string key) const;
  // Reads and decodes at once, for the few short clips a scene holds from the start.
  DecodeResult LoadClipNow(const std::string& key) const;
  // A clip read and decoded the first time it is played (see AudioClip): nothing is read now,
  // so holding many short clips costs nothing until they sound. A clip that cannot be read
  // then stays silent and says why in its DecodeError().
  std::shared_ptr<AudioClip> LoadClipDeferred(const std::string& key) const;
  // Reads the clip and decodes its first tenth of a second (its headers and first packets):
  // empty when it can be played, else why, naming the file. For the start-up check of every clip
  // the data names.
  std::string CheckClip(const std::string& key) const;
  // CheckClip for each key, on several threads at once; the answers in the keys' order.
  std::vector<std::string> CheckClips(const std::vector<std::string>& keys) const;

  // Checks every clip file below `root`/`folder` on worker threads while the caller does other
  // work (a start-up opening its window). CheckClip then answers for those files from these
  // checks, without decoding again, as long as a file has kept its size and modification time;
  // a file that changed is checked anew. Destroying the handle waits for the checks.
  class CheckAhead {
   public:
    explicit CheckAhead(std::thread worker) : worker_(std::move(worker)) {}
    ~CheckAhead() {
      if (worker_.joinable()) worker_.join();
    }
    CheckAhead(const CheckAhead&) = delete;
    CheckAhead& operator=(const CheckAhead&) = delete;

   private:
    std::thread worker_;
  };
  static std::unique_ptr<CheckAhead> StartCheckAhead(std::string root, std::string folder = "audio");
  void Release(AudioClipHandle& handle) { handle.Release(); }
  const std::string& Root() const { return root_; }

 private:
  // `ahead`: answers from checks made ahead where they still hold.
  std::vector<std::string> CheckClipsNow(const std::vector<std::string>& keys, bool ahead = false) const;

  std::string root_;
};

}  // namespace engine
