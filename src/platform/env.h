#pragma once
// The platform's facilities for one run of the game, picked and wired by a
// front end (or a test) and reached by the game through Env::Current().
#include <filesystem>
#include <memory>

#include "platform/ads.h"
#include "platform/analytics.h"
#include "platform/backend.h"
#include "platform/device.h"
#include "platform/http_standin.h"
#include "platform/notify.h"
#include "platform/prefs.h"
#include "platform/purchases.h"
#include "platform/remote_assets.h"
#include "platform/settings.h"
#include "platform/share.h"
#include "platform/social.h"
#include "platform/webimage.h"

namespace plat {
class NotificationList;
}

namespace plat {

class Env {
 public:
  Env();
  ~Env();
  Env(const Env&) = delete;
  Env& operator=(const Env&) = delete;

  static Env& Current();
  static bool HasCurrent();

  std::filesystem::path dataDir;  // empty: nothing is written to disk
  Settings settings;
  Device device;
  std::unique_ptr<Prefs> prefs = std::make_unique<Prefs>();
  std::unique_ptr<Backend> backend;
  std::unique_ptr<SocialLogin> social;
  std::unique_ptr<AdService> ads;         // none: no video is ever ready, no banner shows
  std::unique_ptr<Purchasing> purchases;  // none: every purchase fails
  std::unique_ptr<Analytics> analytics = std::make_unique<Analytics>();
  std::unique_ptr<WebImages> webImages;  // none: every fetched picture shows its placeholder
  // Stand-ins by default: notifications and pushes kept in memory, shares in an
  // "outbox" beside each shared file. WireDataFolder puts them in the data folder.
  std::shared_ptr<NotificationList> notificationList;
  std::unique_ptr<LocalNotifications> notifications;
  std::unique_ptr<PushMessaging> push;
  std::unique_ptr<ShareSheet> share;
  std::unique_ptr<RemoteAssets> remoteAssets;                          // none: the asset sample has nothing to download
  std::unique_ptr<HttpClient> http = std::make_unique<HttpStandin>();  // serves the back-end's file addresses

 private:
  Env* previous_;
};

}  // namespace plat
