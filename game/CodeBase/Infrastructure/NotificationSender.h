#pragma once
// Asks for the permission to post notifications and registers the game's channel when created;
// afterwards schedules the return reminder on the service root's request, once per run.
#include <cstdint>
#include <vector>

#include "CodeBase/Infrastructure/Notification.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/services/NotificationService.h"

namespace CodeBase {

class NotificationSender : public engine::Component {
 public:
  static constexpr const char* kChannelId = "default_channel";
  static constexpr const char* kPermission = "android.permission.POST_NOTIFICATIONS";

  engine::Ref<engine::GameObject> _notificationsManager;  // the scene's notifications object; kept, not read
  std::vector<Notification> _notifications;

  void Awake() override;

  // Schedules the reminder of that kind `delay` seconds from now on the game's wall clock.
  void SendNotification(NotificationType notificationType, int delay);
  // Only the first call in this component's life schedules; later ones do nothing.
  void SendSingleNotification(NotificationType notificationType, int delay);
  // The same reminder at an absolute UTC instant (Unix seconds).
  void SendNotificationTask(NotificationType notificationType, std::int64_t dateTime);

  bool SingleNotificationSent() const { return _singleNotificationSent; }

 private:
  void RequestAuthorization();
  void RequestNotificationChannel();
  // The reminder of that kind with its texts resolved now, without a fire time.
  engine::NotificationRequest CreateNotification(NotificationType notificationType) const;
  void Post(engine::NotificationRequest notification);

  bool _singleNotificationSent = false;
};

}  // namespace CodeBase
