/*
 * Drives a NotificationSender against a fake notification service and a hand-set clock, then reads
 * back what the fake recorded. The fixture hands its own service, clock and two-locale text table
 * to the engine's shared access points, and the sender's results reach the tests through them.
 * Activating the sender's object asks for permission and registers the channel; the send calls
 * then add scheduled requests.
 */
#include "CodeBase/Infrastructure/NotificationSender.h"

#include <gtest/gtest.h>


#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/localisation/Localization.h"
#include "engine/services/Services.h"
#include "fakes/FakeNotificationService.h"

using CodeBase::NotificationSender;
using CodeBase::NotificationType;

namespace {

class NotificationSenderTest : public ::testing::Test {
 protected:
  NotificationSenderTest() {
    loc.AddLocale({"en", "en-US", "English"},
                  {{{"Notifications", {{"Title", "Come back!"}, {"Text", "Your fans are waiting"}}}}});
    loc.AddLocale({"ru", "ru-RU", "Русский"},
                  {{{"Notifications", {{"Title", "Возвращайся!"}, {"Text", "Фанаты ждут"}}}}});
    loc.SetSelectedLocale("en");
    engine::Localization::SetShared(&loc);
    engine::Services::SetNotifications(&centre);
    engine::Services::SetClock(&clock);
  }

  NotificationSender& MakeSender() {
    engine::GameObject& obj = engine::GameObject::Create("NotificationSender");
    // Kept inactive while the list is filled, so the sender's start-up runs at SetActive(true)
    // with its entries in place. The tests read the start-up's results without stepping a frame.
    obj.SetActive(false);
    auto& sender = obj.AddComponent<NotificationSender>();
    sender._notifications.push_back(
        {NotificationType::ReturnGame, {"Notifications", "Title"}, {"Notifications", "Text"}});
    obj.SetActive(true);
    return sender;
  }

  testsupport::FakeNotificationService centre;
  engine::ManualWallClock clock;
  engine::Localization loc;
  // Declared last, so it is destroyed first, while the service, clock and texts it may reach still
  // exist.
  engine::Engine e;
};

TEST_F(NotificationSenderTest, CreationAsksPermissionOnlyWhenMissingAndRegistersTheChannel) {
  for (bool granted : {false, true}) {
    centre.permissionGranted = granted;
    // Both passes share one fake, so its records are emptied before the next sender is made.
    centre.permissionRequests.clear();
    centre.channels.clear();
    MakeSender();
    EXPECT_EQ(centre.permissionRequests,
              granted ? std::vector<std::string>{} : std::vector<std::string>{"android.permission.POST_NOTIFICATIONS"});
    ASSERT_EQ(centre.channels.size(), 1u);
    const engine::NotificationChannel& c = centre.channels[0];
    EXPECT_EQ(c.id, "default_channel");
    EXPECT_EQ(c.name, "Default Channel");
    EXPECT_EQ(c.description, "Reward");
    EXPECT_EQ(c.importance, 3);
    EXPECT_EQ(c.lockScreenVisibility, 0);
    EXPECT_EQ(c.flags, engine::kChannelFlagsNone);
  }
}

TEST_F(NotificationSenderTest, OnlyTheFirstSingleSendSchedulesInTheLocaleOfThatMoment) {
  NotificationSender& sender = MakeSender();
  clock.Set(1'900'000'000, 3 * 3600);
  loc.SetSelectedLocale("ru");
  sender.SendSingleNotification(NotificationType::ReturnGame, 14400);
  loc.SetSelectedLocale("en");  // a later change of language does not reach the scheduled texts
  // Moves to 1'900'020'000, past the first request's fire time of 1'900'014'400: the second send
  // is ignored even once the first is due.
  clock.Advance(20000);
  sender.SendSingleNotification(NotificationType::ReturnGame, 14400);

  ASSERT_EQ(centre.scheduled.size(), 1u);
  const engine::NotificationRequest& n = centre.scheduled[0];
  EXPECT_EQ(n.title, "Возвращайся!");
  EXPECT_EQ(n.text, "Фанаты ждут");
  EXPECT_EQ(n.smallIcon, "icon_0");
  EXPECT_EQ(n.largeIcon, "icon_1");
  EXPECT_EQ(n.channelId, "default_channel");
  EXPECT_EQ(n.fireTime, 1'900'000'000 + 14400);  // a UTC instant: the local offset plays no part
  EXPECT_TRUE(sender.SingleNotificationSent());

  // Takes an absolute fire time, not a delay, and is not held back by the earlier single send. Its
  // title is English because the locale was switched back before this call.
  sender.SendNotificationTask(NotificationType::ReturnGame, 2'000'000'000);
  ASSERT_EQ(centre.scheduled.size(), 2u);
  EXPECT_EQ(centre.scheduled[1].fireTime, 2'000'000'000);
  EXPECT_EQ(centre.scheduled[1].title, "Come back!");
}

TEST(NotificationSenderWithoutCentre, WarnsAndSchedulesNothing) {
  engine::Engine e;
  engine::Log::ResetOnce();
  // Capture starts before the sender exists, so the single warning expected below covers creation
  // and sending together.
  engine::LogCapture log;
  auto& sender = engine::GameObject::Create("NotificationSender").AddComponent<NotificationSender>();
  sender.SendSingleNotification(NotificationType::ReturnGame, 14400);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
}

}  // namespace
