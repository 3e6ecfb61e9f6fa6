#pragma once
// A preference store in memory, for tests and for runs without a data directory. It keeps what
// the last successful flush wrote, so a test can tell written values from merely set ones.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/persist/PreferenceStore.h"

namespace engine {

class MemoryPreferenceStore final : public PreferenceStore {
 public:
  std::string GetString(std::string_view key) const override;
  void SetString(std::string_view key, std::string value) override;
  bool Flush() override;
  bool KeepAside(std::string_view what, std::string_view text) override;

  // Test controls and observations.
  void SetFlushFails(bool fails) { flushFails_ = fails; }
  int FlushCount() const { return flushCount_; }          // successful flushes
  const std::map<std::string, std::string, std::less<>>& Flushed() const { return flushed_; }
  std::string FlushedString(std::string_view key) const;  // "" when never flushed
  const std::vector<std::pair<std::string, std::string>>& KeptAside() const { return aside_; }

 private:
  std::map<std::string, std::string, std::less<>> values_;
  std::map<std::string, std::string, std::less<>> flushed_;
  std::vector<std::pair<std::string, std::string>> aside_;
  bool flushFails_ = false;
  int flushCount_ = 0;
};

}  // namespace engine
