#pragma once
#include "CodeBase/Infrastructure/LocalizedKey.h"
#include "CodeBase/Infrastructure/NotificationType.h"

namespace CodeBase {

// The texts of one kind of reminder.
struct Notification {
  NotificationType notificationType = NotificationType::ReturnGame;
  LocalizedKey tittle;
  LocalizedKey body;
};

}  // namespace CodeBase
