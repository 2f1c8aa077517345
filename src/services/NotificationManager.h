#pragma once
// Registers the game's notification channel and writes every notification
// that reaches the running game to the log. The game schedules none itself.
#include "platform/notify.h"
#include "platform/singleton.h"

class NotificationManager : public plat::SceneSingleton<NotificationManager> {
 public:
  static constexpr const char* kChannelId = "default_channel";
  static plat::NotificationChannel Channel();

  void Start() override;
  static void Log_Notification(const plat::Notification& n);

 protected:
  void OnSingletonDestroy() override;
};
