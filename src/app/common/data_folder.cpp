/*
 * Chooses the data folder and fills a plat::Env from it. The folder lock comes first, then
 * settings, preferences, back-end, device identifier and login type, because later steps read what
 * earlier ones put in place. The back-end is built in one of three ways: on the database file with
 * the lock handed to it, or with a storage problem that says the folder is in use or its database
 * is missing. The returned pointer does not own the back-end; env does.
 */
#include "app/common/data_folder.h"

#include <cstdlib>

#include "platform/ads_standin.h"
#include "platform/analytics.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/notify_standin.h"
#include "platform/prefs.h"
#include "platform/purchases_standin.h"
#include "platform/remote_assets_standin.h"
#include "platform/share_standin.h"
#include "platform/social_standin.h"

// A variable that is set but empty counts as unset. XDG_DATA_HOME=/x gives /x/snugshop, else
// HOME=/h gives /h/.local/share/snugshop, else the working directory is used.
std::filesystem::path DefaultDataDir() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "snugshop";
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::filesystem::path(home) / ".local" / "share" / "snugshop";
  return std::filesystem::current_path() / "snugshop-data";
}

namespace {
// Another copy holds the folder: this one runs on nothing of it, so it
// changes nothing there, and says why.
plat::LocalBackend* WireInUse(plat::Env& env, const std::filesystem::path& data, const std::filesystem::path& resources,
                              const std::string& why) {
  // Settings are still read here because the social service below is built from them. Preferences,
  // ads, purchases and the other services stay as the caller passed them.
  env.settings.Load(resources / "settings_default.json", data / "settings.json");
  // No folder and no callbacks are passed, unlike the call in WireDataFolder, so the identifier is
  // not tied to the other copy's data.
  env.device.InitIdentifier({}, {});
  auto backend =
      std::make_unique<plat::LocalBackend>(plat::LocalBackend::DefaultFile(data), plat::BackendStorageProblem::InUse,
                                           why + "; close it first, then start the game again");
  plat::LocalBackend* raw = backend.get();
  env.backend = std::move(backend);
  env.social = std::make_unique<plat::SocialStandin>(plat::SocialStandinConfig::FromSettings(env.settings));
  return raw;
}

// A folder whose preferences and identifier tell of a played shop, with no
// database beside them: a new shop there would hide the lost one for good.
std::string MissingDatabase(const plat::Env& env, const std::filesystem::path& data) {
  const std::filesystem::path file = plat::LocalBackend::DefaultFile(data);
  std::error_code ec;
  const bool missing = !std::filesystem::exists(file, ec);
  // A zero-byte file counts as lost too. When the size cannot be read, file_size returns its
  // nonzero error value, so the file counts as present.
  if (!missing && std::filesystem::file_size(file, ec) != 0) return {};
  // Both signs are needed: a preference left by a login and the device_id file. A fresh folder has
  // neither and yields an empty text, which means nothing is wrong.
  const bool played = env.prefs->HasKey("LoginType") || env.prefs->GetInt("GuestConnected") != 0;
  if (!played || !std::filesystem::exists(data / "device_id", ec)) return {};
  return std::string(missing ? "is missing" : "is empty") +
         ", though the folder holds a played shop's prefs.json and device_id; put the database back, or remove "
         "prefs.json and device_id to start a new shop";
}

// The login type read back is one the title knows and names the account this
// folder plays: an unknown one, or a social login on a guest's folder whose
// social identity has no account, would stall at the title or open a blank shop.
void CheckLoginType(plat::Env& env, plat::LocalBackend& backend) {
  plat::Prefs& prefs = *env.prefs;
  // Without ready storage the account lookups below could not settle anything, so the preference
  // stays as it is.
  if (!prefs.HasKey("LoginType") || !backend.StorageReady()) return;
  const int type = prefs.GetInt("LoginType", -1);
  if (type == 0 || type == 2) return;
  // The lookup goes by device identifier, so InitIdentifier must have run before this.
  const bool guestAccount = !backend.PlayerIdForCustomId(env.device.deviceUniqueIdentifier()).empty();
  if (type == 1) {
    const std::string socialUser = plat::SocialStandinConfig::FromSettings(env.settings).userId;
    // A social login stands if its user has an account, or if there is no guest account to fall
    // back on.
    if (!guestAccount || !backend.PlayerIdForSocialUser(socialUser).empty()) return;
    plat::Log::Error(
        "LoginType 1 in prefs.json, but the social identity has no account and this device's guest "
        "account does; LoginType 2 is used");
    prefs.SetInt("LoginType", 2);
    return;
  }
  // LoginType 7, for instance, becomes 2 when this device's identifier has an account and 0 when
  // it has none.
  const int repaired = guestAccount ? 2 : 0;
  plat::Log::Error("LoginType " + (type == -1 ? std::string("(no whole number)") : std::to_string(type)) +
                   " in prefs.json is not a login type; LoginType " + std::to_string(repaired) + " (a guest) is used");
  prefs.SetInt("LoginType", repaired);
}
}  // namespace

plat::LocalBackend* WireDataFolder(plat::Env& env, const std::filesystem::path& data,
                                   const std::filesystem::path& resources, const WireOptions& options) {
  plat::FolderLock::Outcome held = plat::FolderLock::Outcome::Unavailable;
  std::string why;
  std::unique_ptr<plat::FolderLock> lock = plat::FolderLock::Take(data, held, why);
  // Returns before the clean-up, KeepPrivate and the preferences, so none of these touch a folder
  // another copy holds.
  if (held == plat::FolderLock::Outcome::HeldElsewhere) return WireInUse(env, data, resources, why);
  // Without a lock the game still runs, but temporaries are kept: another copy might be writing
  // them.
  if (held == plat::FolderLock::Outcome::Unavailable)
    plat::Log::Error("The data folder is not locked: " + why);
  else
    plat::RemoveLeftoverTemporaries(data);
  plat::KeepPrivate(data);
  env.dataDir = data;
  env.device.persistentDataPath = data;
  env.device.temporaryCachePath = data / "cache";
  env.settings.Load(resources / "settings_default.json", data / "settings.json");
  // Loaded after both files, so a value given by the caller wins over settings.json.
  for (const auto& [key, value] : options.settings) env.settings.LoadFromJson({{key, value}});  // held to its range
  env.prefs = std::make_unique<plat::Prefs>(data / "prefs.json");
  plat::BackendOptions clock;
  clock.startTime = options.startTime;
  // The back-end reads a seed of 0 as "draw one", so that seed maps elsewhere.
  if (options.seed) clock.seed = *options.seed != 0 ? *options.seed : 0x9e3779b97f4a7c15ull;
  // The setting is in milliseconds and the option in seconds: the default 200 becomes 0.2.
  clock.fullSyncIntervalSeconds = env.settings.GetDouble("full_sync_interval_ms", 200) / 1000.0;
  // Reads env.prefs, so it follows their loading, and it must look before a back-end is built on
  // the file.
  const std::string missing = MissingDatabase(env, data);
  // The lock moves into the back-end only on the first branch; on the other it stays local and is
  // destroyed on return.
  auto backend = missing.empty() ? std::make_unique<plat::LocalBackend>(plat::LocalBackend::DefaultFile(data), clock,
                                                                        std::move(lock))
                                 : std::make_unique<plat::LocalBackend>(plat::LocalBackend::DefaultFile(data),
                                                                        plat::BackendStorageProblem::Missing, missing);
  plat::LocalBackend* raw = backend.get();
  env.device.SetBootTime(raw->ClockStart());
  // Set before InitIdentifier, and passed as given: a seed of 0 stays 0 here, while the back-end
  // gets the replacement.
  if (options.seed) env.device.SeedIdentifier(*options.seed);
  // The callbacks let the identifier be read from the back-end, kept there and checked for an
  // existing player. They hold the raw pointer, so they must not be called after the back-end is
  // gone.
  env.device.InitIdentifier(
      data, plat::IdentifierBackup{[raw] { return raw->InstallationId(); },
                                   [raw](const std::string& id) { raw->KeepInstallationId(id); },
                                   [raw](const std::string& id) { return !raw->PlayerIdForCustomId(id).empty(); }});
  // Offline is offline: the device's switch decides whether a call reaches the back-end.
  plat::Env* wired = &env;
  // The switch is read at each call, so a change takes effect without wiring again. The lambda
  // keeps env's address, so env must stay in place while the back-end may ask.
  backend->SetReachability([wired] { return wired->device.internetReachable; });
  // Needs the preferences, settings and identifier, and runs before the move below empties
  // `backend`.
  CheckLoginType(env, *backend);
  env.backend = std::move(backend);
  env.social = std::make_unique<plat::SocialStandin>(plat::SocialStandinConfig::FromSettings(env.settings));
  env.ads = std::make_unique<plat::AdsStandin>(plat::AdsStandinConfig::FromSettings(env.settings));
  env.purchases = std::make_unique<plat::PurchasesStandin>(env.settings);
  env.analytics = std::make_unique<plat::Analytics>(data / "analytics.jsonl");
  env.webImages = std::make_unique<plat::WebImageStandin>(data / "webimage");
  // One list is shared by the local notifications and the push service, so both work on the same
  // file.
  env.notificationList = std::make_shared<plat::NotificationList>(data / "notifications.jsonl");
  env.notifications = std::make_unique<plat::NotificationsStandin>(env.notificationList);
  env.push = std::make_unique<plat::PushStandin>(env.notificationList,
                                                 plat::PushStandinConfig::FromSettings(env.settings, data));
  env.share = std::make_unique<plat::ShareStandin>(data / "outbox");
  // An empty setting selects the folder shipped under resources; any other text is used as the
  // path itself.
  const std::string assets = env.settings.GetString("remote_assets_folder");
  env.remoteAssets = std::make_unique<plat::RemoteAssetsStandin>(
      assets.empty() ? resources / "remote_assets" : std::filesystem::path(assets),
      env.device.temporaryCachePath / "remote_assets");
  return raw;
}
