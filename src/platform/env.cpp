#include "platform/env.h"

#include "platform/notify_standin.h"
#include "platform/share_standin.h"

namespace plat {
namespace {
Env* g_env = nullptr;
}

Env::Env()
    : notificationList(std::make_shared<NotificationList>()),
      notifications(std::make_unique<NotificationsStandin>(notificationList)),
      push(std::make_unique<PushStandin>(notificationList)),
      share(std::make_unique<ShareStandin>()),
      previous_(g_env) {
  g_env = this;
}
Env::~Env() {
  if (g_env == this) g_env = previous_;
}
// Needs a live Env; HasCurrent tells whether there is one.
Env& Env::Current() { return *g_env; }
bool Env::HasCurrent() { return g_env != nullptr; }

}  // namespace plat
