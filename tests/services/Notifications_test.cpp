#include <gtest/gtest.h>

#include <regex>

#include "platform/files.h"
#include "platform/log.h"
#include "platform/notify_standin.h"
#include "services/FirebaseManager.h"
#include "services/NotificationManager.h"
#include "support/GameFixture.h"
#include "support/TempDir.h"

namespace {

class NotificationsTest : public GameFixture {
 protected:
  plat::NotificationList& List() { return *env.notificationList; }
  plat::LocalNotifications& Notifications() { return *env.notifications; }
  // The cast holds only while env.push is a PushStandin, as it is after UsePush.
  plat::PushStandin& Push() { return static_cast<plat::PushStandin&>(*env.push); }
  // Replaces the push service but keeps the same list, so List() still sees its events. Call it
  // before booting, so that the game starts up on the new one.
  void UsePush(plat::PushStandinConfig config) {
    env.push = std::make_unique<plat::PushStandin>(env.notificationList, std::move(config));
  }
};

TEST_F(NotificationsTest, TheGameRegistersItsChannelAndSchedulesNothingOfItsOwn) {
  ASSERT_TRUE(BootReturningPlayer());
  const auto channels = List().EntriesOf("channel_registered");
  // An ASSERT, because back() on an empty list is undefined.
  ASSERT_FALSE(channels.empty());
  EXPECT_EQ(channels.back()["id"], "default_channel");
  EXPECT_EQ(channels.back()["title"], "Default Channel");
  EXPECT_EQ(channels.back()["description"], "Generic notifications");
  EXPECT_EQ(channels.back()["importance"], 3);
  EXPECT_TRUE(List().EntriesOf("scheduled").empty());
}

TEST_F(NotificationsTest, AScheduledNotificationIsLoggedWhenItArrivesAndACancelledOneNever) {
  ASSERT_TRUE(BootReturningPlayer());
  // Both notifications pass 0 as their first value and still get different ids, which is what lets
  // one be cancelled without the other.
  const int kept = Notifications().Schedule({0, "Shop", "Guests are waiting", "default_channel"}, 30);
  const int dropped = Notifications().Schedule({0, "Shop", "Never shown", "default_channel"}, 30);
  EXPECT_NE(kept, dropped);
  Notifications().Cancel(dropped);
  // Due at 30 seconds: nothing may have arrived after 29, and the notification must be there after
  // 31.
  RunFor(29);
  EXPECT_FALSE(Logged("Notification received"));
  RunFor(2);
  EXPECT_TRUE(Logged("Notification received : " + std::to_string(kept) +
                     "\n.Title: Shop\n.Body: Guests are waiting\n.Channel: default_channel"));
  EXPECT_FALSE(Logged("Never shown"));
  ASSERT_EQ(List().EntriesOf("cancelled").size(), 1u);
  EXPECT_EQ(List().EntriesOf("cancelled")[0]["id"], dropped);
  ASSERT_EQ(List().EntriesOf("delivered").size(), 1u);
  EXPECT_EQ(List().EntriesOf("delivered")[0]["id"], kept);
}

TEST_F(NotificationsTest, TheListIsWrittenAsJsonLinesAPersonCanRead) {
  TempDir dir;
  env.notificationList = std::make_shared<plat::NotificationList>(dir.path / "notifications.jsonl");
  env.notifications = std::make_unique<plat::NotificationsStandin>(env.notificationList);
  ASSERT_TRUE(BootReturningPlayer());
  Notifications().Cancel(Notifications().Schedule({7, "T", "B", "default_channel"}, 5));
  const std::string text = plat::ReadFile(dir.path / "notifications.jsonl").value_or("");
  std::vector<std::string> events;
  // Cuts the text at each newline: for "ab\ncd\n" the first piece is "ab" and the next search
  // starts at 3. A last line without a newline would not be counted.
  for (size_t at = 0, end; (end = text.find('\n', at)) != std::string::npos; at = end + 1) {
    auto line = plat::ParseJson(text.substr(at, end - at));
    ASSERT_TRUE(line && line->is_object()) << text;
    events.push_back((*line)["event"]);
  }
  EXPECT_NE(std::find(events.begin(), events.end(), "channel_registered"), events.end());
  // Indexing back from end() reads the last two events, so their order is checked too: scheduled
  // first, then cancelled.
  EXPECT_EQ(events.end()[-2], "scheduled");
  EXPECT_EQ(events.end()[-1], "cancelled");
}

TEST_F(NotificationsTest, APushIsLoggedWithItsSenderAndTheTokenNeverIs) {
  ASSERT_TRUE(BootReturningPlayer());
  EXPECT_TRUE(Push().appReady());
  EXPECT_TRUE(Logged("Received Registration Token"));
  Push().Send({"shop-news", "Sale", "Wigs for half"});
  EXPECT_FALSE(Logged("Received a new message from")) << "delivered on a later step";
  RunFor(0.1);
  EXPECT_EQ(CountLogged("Received a new message from: shop-news"), 1);
  ASSERT_EQ(List().EntriesOf("push_received").size(), 1u);
  EXPECT_EQ(List().EntriesOf("push_received")[0]["body"], "Wigs for half");
  // An unbroken run of 32 or more lower-case hex digits counts as a token. Both the log and the
  // list are searched, since either could give it away.
  const std::regex token("[0-9a-f]{32,}");
  for (const auto& line : plat::Log::Lines()) EXPECT_FALSE(std::regex_search(line, token)) << line;
  for (const auto& entry : List().Entries()) EXPECT_FALSE(std::regex_search(plat::WriteJson(entry), token));
}

TEST_F(NotificationsTest, MissingDependenciesAreLoggedAndNoPushArrives) {
  UsePush({"MissingDependencies", {}});
  ASSERT_TRUE(BootReturningPlayer());
  EXPECT_TRUE(Logged("Could not resolve all Firebase dependencies: MissingDependencies"));
  EXPECT_FALSE(Push().appReady());
  // Sent although the messaging never became ready; a full second then shows that it is not merely
  // late.
  Push().Send({"shop-news", "Sale", "Never"});
  RunFor(1);
  EXPECT_FALSE(Logged("Received a new message from"));
  EXPECT_TRUE(List().EntriesOf("registered").empty());
}

TEST_F(NotificationsTest, APersonsInboxIsDeliveredOnceAndABrokenLineIsSkipped) {
  TempDir dir;
  ASSERT_TRUE(plat::WriteFileAtomic(dir.path / "push_inbox.jsonl",
                                    "{\"from\": \"tester\", \"title\": \"Hi\", \"body\": \"One\"}\n"
                                    "not json\n"
                                    "{\"title\": \"no sender\"}\n"));
  UsePush({plat::PushMessaging::kAvailable, dir.path / "push_inbox.jsonl"});
  ASSERT_TRUE(BootReturningPlayer());
  EXPECT_EQ(CountLogged("Received a new message from: tester"), 1);
  EXPECT_TRUE(Logged("Push inbox line 2 is not a message"));
  EXPECT_TRUE(Logged("Push inbox line 3 is not a message"));
  EXPECT_FALSE(std::filesystem::exists(dir.path / "push_inbox.jsonl")) << "read once";
}

TEST_F(NotificationsTest, PushMessagingSurvivesSceneLoadsAsOneManager) {
  ASSERT_TRUE(BootReturningPlayer());
  FirebaseManager* first = FirebaseManager::instance;
  ASSERT_NE(first, nullptr);
  // Loads the first scene again while the manager from the first start is still alive.
  rt.LoadScene(0);
  ASSERT_TRUE(RunUntilMainStarted());
  EXPECT_EQ(FirebaseManager::instance, first);
  Push().Send({"again", "", ""});
  RunFor(0.1);
  // A second manager listening alongside the first would log the message twice.
  EXPECT_EQ(CountLogged("Received a new message from: again"), 1);
}

}  // namespace
