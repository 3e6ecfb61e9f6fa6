/*
 * Schedules a reminder by reading the pending ones from the file, adding the new one and writing
 * the whole list back. Reminders are not held in memory between calls, so the file is the one
 * record of them; channels live in memory and serve only to warn. Schedule returns 0 when nothing
 * was kept, and real ids start at 1.
 */
#include "platform/services/DesktopNotificationService.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

#include "engine/Log.h"
#include "engine/Math.h"
#include "engine/Time.h"
#include "engine/services/Services.h"
#include "platform/services/ReminderFile.h"

namespace platform {

namespace {

// Formats in UTC with no zone mark, which the callers add. Years in tm count from 1900 and months
// from 0, so 127 and 0 give 2027-01.
std::string DateText(std::int64_t seconds) {
  std::time_t t = static_cast<std::time_t>(seconds);
  std::tm tm{};
  gmtime_r(&t, &tm);
  char buf[64];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday,
                tm.tm_hour, tm.tm_min, tm.tm_sec);
  return buf;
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
  // Only a warning: the reminder is still kept.
  if (channels_.count(request.channelId) == 0)
    engine::Log::Warning("Notifications: channel " + request.channelId + " was never registered");
  engine::WallClock& clock = engine::Services::Clock();
  ReminderFile file(FilePath());
  std::optional<std::vector<ReminderFile::Entry>> pending = file.ReadPending(clock.UtcNowSeconds());
  // The old content could be neither read nor set aside, and writing now would replace it.
  if (!pending) return 0;
  // The file is plain text in the user's folder: an id edited by hand to any size must not
  // overflow the next one.
  std::int64_t next = 1;
  // One past the highest pending id: 3 and 7 give 8. With nothing pending, numbering starts again
  // at 1, so an id can return once its earlier reminder is due.
  for (const auto& entry : *pending) next = std::max(next, entry.id < INT64_MAX ? entry.id + 1 : INT64_MAX);
  const int id = engine::SatFromInt64(next);
  const std::string utc = UtcText(request.fireTime);
  // The offset is the one in force at the fire time, not now, so a clock change in between is
  // taken into account.
  const std::string local = LocalText(request.fireTime, clock.LocalOffsetSeconds(request.fireTime));
  ReminderFile::Entry added;
  added.id = id;
  added.fireTime = request.fireTime;
  added.json = ReminderFile::MakeEntry(id, request.channelId, request.title, request.text, request.smallIcon,
                                       request.largeIcon, request.fireTime, utc, local);
  pending->push_back(std::move(added));
  std::string error;
  if (!file.Write(*pending, error, writeHooks_)) {
    engine::Log::Error("Notifications: the reminder could not be kept: " + error);
    return 0;
  }
  engine::Log::Debug("Notifications: reminder " + std::to_string(id) + " \"" + request.title + "\" at " + utc +
                     " (" + local + ")");
  return id;
}

std::string DesktopNotificationService::UtcText(std::int64_t utcSeconds) { return DateText(utcSeconds) + "Z"; }

// Shifts the instant by the offset and prints the result as if it were UTC. The sign is split off
// first so that both parts of the zone stay positive: -12600 gives 3 hours and 1800 / 60 = 30
// minutes, so "-03:30".
std::string DesktopNotificationService::LocalText(std::int64_t utcSeconds, std::int32_t offsetSeconds) {
  const std::int32_t abs = offsetSeconds < 0 ? -offsetSeconds : offsetSeconds;
  char zone[16];
  std::snprintf(zone, sizeof zone, "%c%02d:%02d", offsetSeconds < 0 ? '-' : '+', abs / 3600, abs % 3600 / 60);
  return DateText(utcSeconds + offsetSeconds) + zone;
}

}  // namespace platform
