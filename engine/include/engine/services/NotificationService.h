#pragma once
// Local notifications: a permission, channels, and reminders scheduled for a UTC instant.
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// Channel switches; all off is kChannelFlagsNone.
enum ChannelFlags : std::uint32_t {
  kChannelFlagsNone = 0,
  kChannelBypassDoNotDisturb = 1u << 0,
  kChannelShowBadge = 1u << 1,
  kChannelLights = 1u << 2,
  kChannelVibration = 1u << 3,
};

struct NotificationChannel {
  std::string id;
  std::string name;
  std::string description;
  int importance = 3;            // the platform's default level
  int lockScreenVisibility = 0;  // private
  std::uint32_t flags = kChannelFlagsNone;
};

struct NotificationRequest {
  std::string title;
  std::string text;
  std::string smallIcon;
  std::string largeIcon;
  // A UTC instant in Unix seconds, so a change of the local clock's offset never moves it.
  std::int64_t fireTime = 0;
  std::string channelId;
};

class NotificationService {
 public:
  virtual ~NotificationService() = default;

  virtual bool HasPermission(std::string_view permission) = 0;
  // Fire and forget: the answer is the platform's affair.
  virtual void RequestPermission(std::string_view permission) = 0;
  virtual void RegisterChannel(const NotificationChannel& channel) = 0;
  // Returns the platform's identifier for the scheduled reminder (0 when it could not be kept).
  virtual int Schedule(const NotificationRequest& request) = 0;
};

}  // namespace engine
