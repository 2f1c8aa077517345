#pragma once
// The phone's notification services: local notifications on a channel, and
// push messaging. Answers and deliveries come on the loop, never inside a call.
#include <functional>
#include <string>

namespace plat {

struct NotificationChannel {
  std::string id, title, description;
  int importance = 3;
};

struct Notification {
  int id = 0;
  std::string title, body, channel;
};

class LocalNotifications {
 public:
  using OnReceived = std::function<void(const Notification&)>;
  virtual ~LocalNotifications() = default;
  virtual void RegisterChannel(const NotificationChannel& channel) = 0;
  // Shown after that many seconds; its id (a new one when `n.id` is 0).
  virtual int Schedule(Notification n, double delaySeconds) = 0;
  virtual void Cancel(int id) = 0;
  // Notifications that reach the game while it runs; one listener, empty to stop.
  virtual void SetOnReceived(OnReceived onReceived) = 0;
};

struct PushMessage {
  std::string from, title, body;
};

class PushMessaging {
 public:
  using OnToken = std::function<void(const std::string& token)>;
  using OnMessage = std::function<void(const PushMessage&)>;
  static constexpr const char* kAvailable = "Available";
  virtual ~PushMessaging() = default;
  // The status of the service's dependencies after trying to fix them: kAvailable or the problem.
  virtual void CheckAndFixDependencies(std::function<void(const std::string& status)> done) = 0;
  // Sets up the default app: the device registers, and messages start to arrive.
  virtual void InitDefaultApp() = 0;
  virtual void SetListeners(OnToken onToken, OnMessage onMessage) = 0;
};

}  // namespace plat
