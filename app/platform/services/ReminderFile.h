#pragma once
// notifications.json, the desktop's list of pending reminders: a JSON array of entries of one
// known form, replaced durably. It is plain text in the user's folder, so it is read as hostile:
// bounded in size and nesting, and only entries of the known form are kept. A file that cannot
// be parsed is moved aside; one with entries of another form is kept aside as a copy before
// those entries are dropped; one that cannot be opened or read is left alone and not written.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/persist/DurableWrite.h"
#include "engine/persist/JsonValue.h"

namespace platform {

class ReminderFile {
 public:
  struct Entry {
    nlohmann::ordered_json json;  // the entry as it is written back, keys in their order
    std::int64_t id = 0;          // saturated into 64 bits
    std::int64_t fireTime = 0;
  };

  // The game's wall clock (engine::Services) dates the kept-aside copies.
  explicit ReminderFile(std::filesystem::path file) : file_(std::move(file)) {}

  // The pending reminders (those not yet due at `now`); nothing when the file is out of reach
  // or damaged and cannot be kept aside, so that nothing overwrites it.
  std::optional<std::vector<Entry>> ReadPending(std::int64_t now);
  // False with `error` set when the file could not be replaced.
  bool Write(const std::vector<Entry>& entries, std::string& error, const engine::DurableWriteHooks& hooks = {});

  // The entry's known form: every key below, once, with its type; nothing for any other value.
  static std::optional<Entry> ReadEntry(const engine::JsonValue& candidate);
  static nlohmann::ordered_json MakeEntry(const nlohmann::ordered_json& id, const std::string& channelId,
                                          const std::string& title, const std::string& text,
                                          const std::string& smallIcon, const std::string& largeIcon,
                                          std::int64_t fireTime, const std::string& fireTimeUtc,
                                          const std::string& fireTimeLocal);

 private:
  std::filesystem::path AsideStem() const;

  std::filesystem::path file_;
};

}  // namespace platform
