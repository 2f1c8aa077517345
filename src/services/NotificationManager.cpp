/*
 * Registers the notification channel, then logs notifications as they are received, until the
 * singleton is destroyed.
 */
#include "services/NotificationManager.h"

#include <string>

#include "platform/env.h"
#include "platform/log.h"

plat::NotificationChannel NotificationManager::Channel() {
  return {kChannelId, "Default Channel", "Generic notifications", 3};
}

void NotificationManager::Start() {
  // A duplicate leaves the service alone, so the first instance's callback stays in place.
  if (isDuplicate()) return;
  auto& notifications = plat::Env::Current().notifications;
  if (!notifications) return;
  notifications->RegisterChannel(Channel());
  notifications->SetOnReceived(Guard([](const plat::Notification& n) { Log_Notification(n); }));
}

void NotificationManager::Log_Notification(const plat::Notification& n) {
  plat::Log::Info("Notification received : " + std::to_string(n.id) + "\n.Title: " + n.title + "\n.Body: " + n.body +
                  "\n.Channel: " + n.channel);
}

void NotificationManager::OnSingletonDestroy() {
  // The callback is taken out so the service does not keep it after this object. The environment
  // may already be gone at shutdown, hence the check before it is used.
  if (plat::Env::HasCurrent() && plat::Env::Current().notifications)
    plat::Env::Current().notifications->SetOnReceived({});
}
