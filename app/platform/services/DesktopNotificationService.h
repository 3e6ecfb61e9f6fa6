#pragma once
// Desktop reminders: each scheduled one is appended to notifications.json in the data directory
// (see ReminderFile) with its fire time as a UTC instant and as UTC and local text, and logged.
// Reminders from earlier runs stay in the file until they are due, as they would stay with a
// phone's notification centre until they fire; due ones leave it at the next write.
#include <filesystem>
#include <map>
#include <string>

#include "engine/persist/DurableWrite.h"
#include "engine/services/NotificationService.h"

namespace platform {

class DesktopNotificationService final : public engine::NotificationService {
 public:
  // Reads the game's wall clock (engine::Services) for the local offset, what is due and the
  // kept-aside names.
  explicit DesktopNotificationService(std::filesystem::path dataDir);

  bool HasPermission(std::string_view permission) override;
  void RequestPermission(std::string_view permission) override;
  void RegisterChannel(const engine::NotificationChannel& channel) override;
  int Schedule(const engine::NotificationRequest& request) override;

  std::filesystem::path FilePath() const { return dir_ / "notifications.json"; }
  // Called at the steps of each write of the file, for tests that cut a write short.
  void SetWriteHooks(engine::DurableWriteHooks hooks) { writeHooks_ = std::move(hooks); }

  // "2027-01-15T12:00:00Z" and, with an offset, "2027-01-15T15:00:00+03:00".
  static std::string UtcText(std::int64_t utcSeconds);
  static std::string LocalText(std::int64_t utcSeconds, std::int32_t offsetSeconds);

 private:
  std::filesystem::path dir_;
  std::map<std::string, engine::NotificationChannel> channels_;
  engine::DurableWriteHooks writeHooks_;
};

}  // namespace platform
