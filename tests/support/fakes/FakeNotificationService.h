/*
 * Keeps what the code under test asks for in vectors, in call order, while the test decides the
 * permission answer; nothing is shown or delivered.
 */
#pragma once
// A stand-in notification centre: records the permission requests, channels and reminders.
#include <string>
#include <vector>

#include "engine/services/NotificationService.h"

namespace testsupport {

class FakeNotificationService final : public engine::NotificationService {
 public:
  // Set by the test; RequestPermission leaves it unchanged, and the same answer holds for every
  // permission name.
  bool permissionGranted = false;
  std::vector<std::string> permissionRequests;
  std::vector<engine::NotificationChannel> channels;
  std::vector<engine::NotificationRequest> scheduled;

  bool HasPermission(std::string_view) override { return permissionGranted; }
  void RequestPermission(std::string_view permission) override { permissionRequests.emplace_back(permission); }
  void RegisterChannel(const engine::NotificationChannel& channel) override { channels.push_back(channel); }
  int Schedule(const engine::NotificationRequest& request) override {
    scheduled.push_back(request);
    // Ids count up from 1.
    return static_cast<int>(scheduled.size());
  }
};

}  // namespace testsupport
