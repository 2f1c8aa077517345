#include "app/common/data_folder.h"

#include <cstdlib>

#include "platform/ads_standin.h"
#include "platform/analytics.h"
#include "platform/notify_standin.h"
#include "platform/prefs.h"
#include "platform/purchases_standin.h"
#include "platform/remote_assets_standin.h"
#include "platform/share_standin.h"
#include "platform/social_standin.h"

std::filesystem::path DefaultDataDir() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "snugshop";
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::filesystem::path(home) / ".local" / "share" / "snugshop";
  return std::filesystem::current_path() / "snugshop-data";
}

plat::LocalBackend* WireDataFolder(plat::Env& env, const std::filesystem::path& data,
                                   const std::filesystem::path& resources, const WireOptions& options) {
  env.dataDir = data;
  env.device.persistentDataPath = data;
  env.device.temporaryCachePath = data / "cache";
  env.settings.Load(resources / "settings_default.json", data / "settings.json");
  for (const auto& [key, value] : options.settings) env.settings.Set(key, value);
  env.prefs = std::make_unique<plat::Prefs>(data / "prefs.json");
  plat::BackendOptions clock;
  clock.startTime = options.startTime;
  // The back-end reads a seed of 0 as "draw one", so that seed maps elsewhere.
  if (options.seed) clock.seed = *options.seed != 0 ? *options.seed : 0x9e3779b97f4a7c15ull;
  auto backend = std::make_unique<plat::LocalBackend>(plat::LocalBackend::DefaultFile(data), clock);
  plat::LocalBackend* raw = backend.get();
  env.device.SetBootTime(raw->ClockStart());
  if (options.seed) env.device.SeedIdentifier(*options.seed);
  env.device.InitIdentifier(
      data, plat::IdentifierBackup{[raw] { return raw->InstallationId(); },
                                   [raw](const std::string& id) { raw->KeepInstallationId(id); },
                                   [raw](const std::string& id) { return !raw->PlayerIdForCustomId(id).empty(); }});
  // Offline is offline: the device's switch decides whether a call reaches the back-end.
  plat::Env* wired = &env;
  backend->SetReachability([wired] { return wired->device.internetReachable; });
  env.backend = std::move(backend);
  env.social = std::make_unique<plat::SocialStandin>(plat::SocialStandinConfig::FromSettings(env.settings));
  env.ads = std::make_unique<plat::AdsStandin>(plat::AdsStandinConfig::FromSettings(env.settings));
  env.purchases = std::make_unique<plat::PurchasesStandin>(env.settings);
  env.analytics = std::make_unique<plat::Analytics>(data / "analytics.jsonl");
  env.webImages = std::make_unique<plat::WebImageStandin>(data / "webimage");
  env.notificationList = std::make_shared<plat::NotificationList>(data / "notifications.jsonl");
  env.notifications = std::make_unique<plat::NotificationsStandin>(env.notificationList);
  env.push = std::make_unique<plat::PushStandin>(env.notificationList,
                                                 plat::PushStandinConfig::FromSettings(env.settings, data));
  env.share = std::make_unique<plat::ShareStandin>(data / "outbox");
  const std::string assets = env.settings.GetString("remote_assets_folder");
  env.remoteAssets = std::make_unique<plat::RemoteAssetsStandin>(
      assets.empty() ? resources / "remote_assets" : std::filesystem::path(assets), env.device.temporaryCachePath / "remote_assets");
  return raw;
}
