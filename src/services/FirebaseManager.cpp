/*
 * Hooks the game up to push messaging: Start sets the listeners and then asks for the dependency
 * check, whose answer sets up the default app.
 */
#include "services/FirebaseManager.h"

#include "platform/env.h"
#include "platform/log.h"
#include "platform/runtime.h"

void FirebaseManager::OnSingletonAwake() { plat::Runtime::Current().DontDestroyOnLoad(gameObject()); }

void FirebaseManager::Start() {
  // A duplicate must not go on, or its listeners would replace those of the instance in use.
  if (isDuplicate()) return;
  auto& push = plat::Env::Current().push;
  if (!push) return;
  // Set before the dependency check, so a token or message that follows the app's set-up finds its
  // listener in place.
  push->SetListeners(Guard([this](const std::string& token) { OnTokenReceived(token); }),
                     Guard([this](const plat::PushMessage& m) { OnMessageReceived(m); }));
  Resolve_Dependencies();
}

void FirebaseManager::OnTokenReceived(const std::string&) { plat::Log::Info("Received Registration Token"); }

void FirebaseManager::OnMessageReceived(const plat::PushMessage& message) {
  plat::Log::Info("Received a new message from: " + message.from);
}

void FirebaseManager::Resolve_Dependencies() {
  if (!plat::Env::Current().push) return;
  // The callback captures nothing and looks push up again, because the service may have gone by
  // the time the status arrives.
  plat::Env::Current().push->CheckAndFixDependencies([](const std::string& status) {
    auto& push = plat::Env::Current().push;
    if (status != plat::PushMessaging::kAvailable)
      plat::Log::Error("Could not resolve all Firebase dependencies: " + status);
    else if (push)
      push->InitDefaultApp();
  });
}

void FirebaseManager::OnSingletonDestroy() {
  // Empty listeners replace the ones bound to this object. The environment is checked first, as it
  // may be torn down before the object is.
  if (plat::Env::HasCurrent() && plat::Env::Current().push) plat::Env::Current().push->SetListeners({}, {});
}
