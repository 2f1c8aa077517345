#pragma once
// Connects push messaging: checks the service's dependencies, sets up its
// default app and logs the device's registration (never the token) and every
// message received. Made in the title scene; it survives scene loads.
#include <string>

#include "platform/notify.h"
#include "platform/singleton.h"

class FirebaseManager : public plat::SceneSingleton<FirebaseManager> {
 public:
  void Start() override;
  void OnTokenReceived(const std::string& token);
  void OnMessageReceived(const plat::PushMessage& message);
  // Checks and fixes the service's dependencies and sets up the default app once they are there.
  static void Resolve_Dependencies();

 protected:
  void OnSingletonAwake() override;
  void OnSingletonDestroy() override;
};
