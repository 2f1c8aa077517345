#pragma once
// Notifications and push messaging stood in on this machine. Everything that
// reaches the services is written, one JSON object a line, to a list a person
// can read (DATA/notifications.jsonl): the channel registered, each
// notification scheduled, cancelled or delivered, the device's registration
// (never the token) and every push received. Pushes come from tests, or from
// a person: lines {"from": ..., "title": ..., "body": ...} in
// DATA/push_inbox.jsonl are delivered once the default app is set up, and the
// inbox is emptied.
#include <filesystem>
#include <map>
#include <memory>
#include <vector>

#include "platform/json.h"
#include "platform/notify.h"

namespace plat {

class Settings;

// The list both stand-ins write to; it also keeps its entries for tests.
class NotificationList {
 public:
  explicit NotificationList(std::filesystem::path file = {}) : file_(std::move(file)) {}
  void Write(const std::string& event, Json fields = Json::object());
  const std::vector<Json>& Entries() const { return entries_; }
  std::vector<Json> EntriesOf(const std::string& event) const;

 private:
  std::filesystem::path file_;
  std::vector<Json> entries_;
};

class NotificationsStandin : public LocalNotifications {
 public:
  explicit NotificationsStandin(std::shared_ptr<NotificationList> list) : list_(std::move(list)) {}
  void RegisterChannel(const NotificationChannel& channel) override;
  int Schedule(Notification n, double delaySeconds) override;
  void Cancel(int id) override;
  void SetOnReceived(OnReceived onReceived) override { onReceived_ = std::move(onReceived); }
  size_t PendingCount() const { return pending_.size(); }

 private:
  void Deliver(const Notification& n);
  std::shared_ptr<NotificationList> list_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);  // timers outliving the stand-in do nothing
  std::map<int, uint64_t> pending_;                             // notification id -> its timer
  std::vector<std::string> channels_;
  int nextId_ = 1;
  OnReceived onReceived_;
};

struct PushStandinConfig {
  std::string dependencyStatus = PushMessaging::kAvailable;
  std::filesystem::path inbox;  // empty: no inbox is read
  static PushStandinConfig FromSettings(const Settings& settings, const std::filesystem::path& dataDir);
};

class PushStandin : public PushMessaging {
 public:
  PushStandin(std::shared_ptr<NotificationList> list, PushStandinConfig config = {})
      : list_(std::move(list)), config_(std::move(config)) {}
  void CheckAndFixDependencies(std::function<void(const std::string& status)> done) override;
  void InitDefaultApp() override;
  void SetListeners(OnToken onToken, OnMessage onMessage) override;
  // A message from the service, delivered on a later step once the app is set up.
  void Send(const PushMessage& message);
  bool appReady() const { return appReady_; }

 private:
  void Deliver(const PushMessage& message);
  void ReadInbox();
  std::shared_ptr<NotificationList> list_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  PushStandinConfig config_;
  bool appReady_ = false;
  std::vector<PushMessage> waiting_;  // sent before the app was set up
  OnToken onToken_;
  OnMessage onMessage_;
};

}  // namespace plat
