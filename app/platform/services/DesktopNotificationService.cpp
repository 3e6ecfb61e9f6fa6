#include "platform/services/DesktopNotificationService.h"

#include <cstdio>
#include <ctime>
#include <fstream>
#include <optional>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/Math.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/services/Services.h"
#include "platform/services/AtomicFile.h"

namespace platform {

namespace {

std::string DateText(std::int64_t seconds) {
  std::time_t t = static_cast<std::time_t>(seconds);
  std::tm tm{};
  gmtime_r(&t, &tm);
  char buf[64];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday,
                tm.tm_hour, tm.tm_min, tm.tm_sec);
  return buf;
}

// The reminders already in the file; an unreadable file is moved aside, never overwritten (none
// when it cannot be moved).
std::optional<nlohmann::ordered_json> ReadReminders(const std::filesystem::path& file) {
  std::error_code ec;
  if (!std::filesystem::exists(file, ec)) return nlohmann::ordered_json::array();
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  nlohmann::ordered_json list = nlohmann::ordered_json::parse(text.str(), nullptr, false);
  if (!list.is_discarded() && list.is_array()) return list;
  std::filesystem::path aside = file.string() + ".corrupt-" + std::to_string(engine::Services::Clock().UtcNowSeconds());
  std::filesystem::rename(file, aside, ec);
  if (ec) {
    engine::Log::Error("Notifications: " + file.string() + " is unreadable and cannot be moved aside: " + ec.message());
    return std::nullopt;
  }
  engine::Log::Error("Notifications: " + file.string() + " is unreadable; moved to " + aside.string());
  return nlohmann::ordered_json::array();
}

}  // namespace

DesktopNotificationService::DesktopNotificationService(std::filesystem::path dataDir) : dir_(std::move(dataDir)) {}

bool DesktopNotificationService::HasPermission(std::string_view) { return true; }

void DesktopNotificationService::RequestPermission(std::string_view permission) {
  engine::Log::Debug("Notifications: permission " + std::string(permission) + " asked for");
}

void DesktopNotificationService::RegisterChannel(const engine::NotificationChannel& channel) {
  channels_[channel.id] = channel;
  engine::Log::Debug("Notifications: channel " + channel.id + " registered");
}

int DesktopNotificationService::Schedule(const engine::NotificationRequest& request) {
  if (channels_.count(request.channelId) == 0)
    engine::Log::Warning("Notifications: channel " + request.channelId + " was never registered");
  const std::filesystem::path file = FilePath();
  std::optional<nlohmann::ordered_json> read = ReadReminders(file);
  if (!read) return 0;
  nlohmann::ordered_json& list = *read;
  // The file is plain text in the user's folder: an id edited by hand to any size must not
  // overflow the next one.
  std::int64_t next = 1;
  for (const auto& entry : list)
    if (entry.is_object() && entry.contains("id") && entry["id"].is_number_integer()) {
      const auto& value = entry["id"];
      const std::int64_t seen = value.is_number_unsigned() && value.get<std::uint64_t>() > INT64_MAX
                                    ? INT64_MAX
                                    : value.get<std::int64_t>();
      if (seen < INT64_MAX) next = std::max(next, seen + 1);
      else next = INT64_MAX;
    }
  const int id = engine::SatFromInt64(next);
  const std::string utc = UtcText(request.fireTime);
  const std::string local = LocalText(request.fireTime, engine::Services::Clock().LocalOffsetSeconds(request.fireTime));
  list.push_back({{"id", id},
                  {"channelId", request.channelId},
                  {"title", request.title},
                  {"text", request.text},
                  {"smallIcon", request.smallIcon},
                  {"largeIcon", request.largeIcon},
                  {"fireTime", request.fireTime},
                  {"fireTimeUtc", utc},
                  {"fireTimeLocal", local}});
  std::string error;
  if (!WriteFileAtomically(file, list.dump(2) + "\n", &error)) {
    engine::Log::Error("Notifications: the reminder could not be kept: " + error);
    return 0;
  }
  engine::Log::Debug("Notifications: reminder " + std::to_string(id) + " \"" + request.title + "\" at " + utc +
                     " (" + local + ")");
  return id;
}

std::string DesktopNotificationService::UtcText(std::int64_t utcSeconds) { return DateText(utcSeconds) + "Z"; }

std::string DesktopNotificationService::LocalText(std::int64_t utcSeconds, std::int32_t offsetSeconds) {
  const std::int32_t abs = offsetSeconds < 0 ? -offsetSeconds : offsetSeconds;
  char zone[16];
  std::snprintf(zone, sizeof zone, "%c%02d:%02d", offsetSeconds < 0 ? '-' : '+', abs / 3600, abs % 3600 / 60);
  return DateText(utcSeconds + offsetSeconds) + zone;
}

}  // namespace platform
