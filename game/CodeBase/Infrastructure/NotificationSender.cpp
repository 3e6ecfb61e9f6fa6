/*
 * Builds reminders from the texts set on the component and hands them to the notification centre.
 * Awake asks for the permission and registers the channel that posted requests name. The sending
 * methods share one path: CreateNotification picks the texts, the sender sets the fire time, and
 * Post adds the channel and schedules. With no centre installed nothing is posted and a single
 * warning is logged.
 */
#include "CodeBase/Infrastructure/NotificationSender.h"

#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/services/Services.h"

namespace CodeBase {

namespace {
// Looked up anew at each use and may be null, so callers test it. The fixed key holds repeated
// calls to one warning.
engine::NotificationService* Centre() {
  engine::NotificationService* centre = engine::Services::Notifications();
  if (!centre) engine::Log::WarningOnce("notifications-missing", "Notifications: no notification centre is installed");
  return centre;
}
}  // namespace

void NotificationSender::Awake() {
  RequestAuthorization();
  RequestNotificationChannel();
}

void NotificationSender::RequestAuthorization() {
  engine::NotificationService* centre = Centre();
  // Nothing here waits for the player's answer; Awake goes straight on to the channel.
  if (centre && !centre->HasPermission(kPermission)) centre->RequestPermission(kPermission);
}

void NotificationSender::RequestNotificationChannel() {
  engine::NotificationService* centre = Centre();
  if (!centre) return;
  engine::NotificationChannel channel;
  channel.id = kChannelId;
  channel.name = "Default Channel";
  channel.description = "Reward";
  channel.importance = 3;
  channel.lockScreenVisibility = 0;
  channel.flags = engine::kChannelFlagsNone;
  centre->RegisterChannel(channel);
}

void NotificationSender::SendNotification(NotificationType notificationType, int delay) {
  engine::NotificationRequest notification = CreateNotification(notificationType);
  // A UTC instant: a change of the local offset before it fires does not move it.
  notification.fireTime = engine::Services::Clock().UtcNowSeconds() + delay;
  Post(std::move(notification));
}

void NotificationSender::SendSingleNotification(NotificationType notificationType, int delay) {
  if (_singleNotificationSent) return;
  // One flag covers all kinds and is not cleared again. It records the attempt, so it is set even
  // when no centre is there.
  _singleNotificationSent = true;
  SendNotification(notificationType, delay);
}

void NotificationSender::SendNotificationTask(NotificationType notificationType, std::int64_t dateTime) {
  engine::NotificationRequest notification = CreateNotification(notificationType);
  notification.fireTime = dateTime;
  Post(std::move(notification));
}

engine::NotificationRequest NotificationSender::CreateNotification(NotificationType notificationType) const {
  engine::NotificationRequest notification;
  // The first entry of the kind wins. Without a match the title and text keep the request's
  // defaults.
  for (const Notification& entry : _notifications) {
    if (entry.notificationType != notificationType) continue;
    // Resolved now, in the language selected now, not when the reminder fires.
    notification.title = entry.tittle.GetLocalizedString();
    notification.text = entry.body.GetLocalizedString();
    break;
  }
  notification.smallIcon = "icon_0";
  notification.largeIcon = "icon_1";
  return notification;
}

void NotificationSender::Post(engine::NotificationRequest notification) {
  // Must be the id that RequestNotificationChannel registered, hence the shared constant.
  notification.channelId = kChannelId;
  if (engine::NotificationService* centre = Centre()) centre->Schedule(notification);
}

}  // namespace CodeBase
