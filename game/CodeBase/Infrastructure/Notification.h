#pragma once
#include "CodeBase/Infrastructure/NotificationType.h"
#include "engine/localisation/Locale.h"

namespace CodeBase {

// The texts of one kind of reminder, as references into the string tables.
struct Notification {
  NotificationType notificationType = NotificationType::ReturnGame;
  engine::LocalizedString tittle;
  engine::LocalizedString body;
};

}  // namespace CodeBase
