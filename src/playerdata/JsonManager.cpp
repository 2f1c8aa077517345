/*
 * Loads the player's tables and starts the main scene once no read is pending or failed.
 * Load_PlayerData chooses a path from the preferences: read each table, reset all to shipped data,
 * or weigh a cloud snapshot against the saved user record. Paths and the read watch share one
 * coroutine name, so at most one of them is meant to run. The sets pending_ and failed_ track the
 * reads, and run_ tells which load an answer belongs to. A failure or time-out shows the retry
 * popup, and Retry_Load begins again.
 */
#include "playerdata/JsonManager.h"

#include "platform/env.h"
#include "platform/log.h"
#include "platform/popup.h"
#include "platform/runtime.h"
#include "playerdata/Data_User.h"
#include "playerdata/Json_UserData.h"
#include "playerdata/PlayerDataHooks.h"
#include "playerdata/TableManagers.h"
#include "tables/TableRegistry.h"

namespace {
constexpr const char* kPathName = "LoadPath";
constexpr double kStepWait = 0.01;

std::string JoinKeys(const std::set<std::string>& keys) {
  std::string out;
  for (const auto& k : keys) out += (out.empty() ? "" : ", ") + k;
  return out;
}
}  // namespace

void JsonManager::OnSingletonAwake() { plat::Runtime::Current().DontDestroyOnLoad(gameObject()); }

// A retry passes through here again; the kept holder stops a second set of managers from being
// added.
void JsonManager::EnsureTableManagers() {
  if (tableManagers_) return;
  plat::GameObject* holder = gameObject()->AddChild("TableManagers");
  AddTableManagers(*holder);
  tableManagers_ = holder->Ref();
}

void JsonManager::Load_PlayerData() {
  // Each request remembers the run it was made in. Moving the number on first means a late answer
  // to an earlier load cannot touch the sets cleared below.
  ++run_;
  StopCoroutine(kPathName);
  pending_.clear();
  failed_.clear();
  unreadable_.clear();

  auto& hooks = PlayerDataHooks::Get();
  // A missing hook does not block the load. A hook that answers false ends it here, after the old
  // load was stopped and before any table is touched.
  if (!hooks.checkInternet)
    plat::Log::Error("No login facade to check the internet; the load goes on");
  else if (!hooks.checkInternet())
    return;

  EnsureTableManagers();
  auto& prefs = *plat::Env::Current().prefs;
  switch (prefs.GetInt("LoginType")) {
    case 2:
      // GuestConnected has three states: 1 loads the saved tables, a stored 0 resets them, and an
      // absent key asks the account first, since absence alone does not prove a new guest.
      if (prefs.GetInt("GuestConnected") != 0) {
        StartPath(&JsonManager::Load);
      } else if (prefs.HasKey("GuestConnected")) {
        // Only the title's start-over confirmation writes the flag as 0.
        plat::Log::Info("The player chose to start over as a new guest; every table is reset");
        StartPath(&JsonManager::Forced_GuestData);
      } else {
        CheckAccountBeforeNewGuest();
      }
      break;
    case 1: OnGetCloudData(); break;
    default: plat::Log::Info("No login type; no player data is loaded"); break;
  }
}

void JsonManager::StartPath(Path path) {
  StopCoroutine(kPathName);
  StartCoroutine((this->*path)(), kPathName);
}

// Sends one request outside the table paths and watches it for a time-out; `what` names it in
// pending_ and in the log. The answer has to come after this call returns, because the watch
// started at the end would replace a path that the answer had already started.
void JsonManager::Ask(const std::vector<std::string>& keys, const std::string& what,
                      std::function<void(const std::map<std::string, plat::UserDataRecord>&)> answer) {
  int run = run_;
  pending_.insert(what);
  plat::Env::Current().backend->GetUserData(
      keys, Guard([this, run, what, answer](const std::map<std::string, plat::UserDataRecord>& result) {
        if (run != run_) return;
        pending_.erase(what);
        answer(result);
      }),
      Guard([this, run, what](const plat::BackendError& e) {
        if (run != run_) return;
        OnError(e);
        ReadFailed(what);
      }));
  // The watch takes the path's name, so the path an answer starts also ends the watch.
  StopCoroutine(kPathName);
  StartCoroutine(WatchReads(), kPathName);
}

void JsonManager::OnGetCloudData() {
  Ask({kCloudKey}, kCloudKey, [this](const auto& result) { OnGetUserDataSuccess(result); });
}

void JsonManager::CheckAccountBeforeNewGuest() {
  const auto& keys = TableLoadOrder();
  Ask({keys.begin(), keys.end()}, "the account's saved tables", [this](const auto& result) {
    // Only a successful, empty answer leads to the reset. A failed request goes to ReadFailed
    // instead, so a connection error does not wipe a played shop.
    if (result.empty()) {
      StartPath(&JsonManager::Forced_GuestData);
      return;
    }
    // Lost or damaged preferences must not turn a played shop into a new one.
    plat::Log::Error("The device's flags say new guest, but the account holds " + std::to_string(result.size()) +
                     " saved tables; they are loaded and GuestConnected is set again");
    // With the flag restored, the next load goes straight to Load.
    plat::Env::Current().prefs->SetInt("GuestConnected", 1);
    StartPath(&JsonManager::Load);
  });
}

void JsonManager::OnGetUserDataSuccess(const std::map<std::string, plat::UserDataRecord>& result) {
  auto& prefs = *plat::Env::Current().prefs;
  if (result.empty()) {
    plat::Log::Info("Null Cloud Data");
    hasCloud = false;
    StartPath(&JsonManager::Load);
    prefs.SetInt("LoadCloud", 1);
    return;
  }
  plat::Log::Info("Get Cloud Data Success");
  // One key was asked for, so one record is expected here.
  for (const auto& [key, rec] : result) {
    auto parsed = plat::ParseJson(rec.value);
    if (!parsed || !parsed->is_object()) {
      // Not counted as a snapshot, so the next upload replaces it.
      plat::Log::Error("Snapshot CloudData is not a JSON object; each table reads its own key instead");
      hasCloud = false;
      cloudJson = plat::Json();
      StartPath(&JsonManager::Load);
      return;
    }
    cloudJson = std::move(*parsed);
  }
  hasCloud = true;
  // LoadCloud other than 0 means this device has already settled the snapshot question, so its
  // saved tables are read; at 0 the two sides are compared first.
  if (prefs.GetInt("LoadCloud") != 0)
    StartPath(&JsonManager::Load);
  else
    CheckSnapshotAge();
}

void JsonManager::CheckSnapshotAge() {
  Ask({Json_UserData::kKey}, Json_UserData::kKey, [this](const auto& result) { ChooseRestore(result); });
}

void JsonManager::ChooseRestore(const std::map<std::string, plat::UserDataRecord>& result) {
  auto it = result.find(Json_UserData::kKey);
  if (it == result.end()) {
    plat::Log::Info("No saved user record; the snapshot is restored");
    StartPath(&JsonManager::LoadFromCloud);
    return;
  }
  // Both sides on the back-end's clock: the snapshot's stamp and the time the
  // back-end stored the user record. A record without a stored time falls back
  // to its own upload time; a time that cannot be read counts as now, so an
  // unreadable date never lets a snapshot replace the saved tables.
  plat::DateTime savedAt = it->second.lastUpdated;
  if (!savedAt.IsSet()) {
    std::string uploadText;
    if (auto saved = plat::ParseJson(it->second.value);
        saved && saved->is_object() && saved->contains("UserData_Upload_Time"))
      uploadText = plat::JsonText((*saved)["UserData_Upload_Time"]);
    savedAt = Data_User::ReadTime(uploadText, "Saved UserData_Upload_Time");
  }
  std::string dateText = cloudJson.contains("Cloud_Date") ? plat::JsonText(cloudJson["Cloud_Date"]) : "";
  auto cloudAt = plat::DateTime::Parse(dateText);
  if (!cloudAt) plat::Log::Error("Snapshot Cloud_Date \"" + dateText + "\" is not a date-time");

  // A tie favours the snapshot: stamped 10:00 against a record stored at 10:00 or 09:00 it is
  // restored, against 10:01 it is not. A stamp that cannot be read also leaves the saved tables in
  // use.
  if (cloudAt && *cloudAt >= savedAt) {
    StartPath(&JsonManager::LoadFromCloud);
    return;
  }
  plat::Log::Info("Snapshot of " + (cloudAt ? cloudAt->ToString() : dateText) + " is older than the saved tables (" +
                  savedAt.ToString() + "); the saved tables are loaded instead");
  plat::Env::Current().prefs->SetInt("LoadCloud", 1);
  StartPath(&JsonManager::Load);
}

void JsonManager::OnError(const plat::BackendError& error) { plat::Log::Error(error.GenerateErrorReport()); }

// The stored flags decide the path afresh, so a retry may take a different one from the load that
// stopped.
void JsonManager::Retry_Load() {
  plat::Log::Info("Retrying the player data load");
  plat::Runtime::Current().popups().Hide(kRetryPopup);
  Load_PlayerData();
}

// Requests go out one step apart without waiting for each answer; AwaitReads then waits for all of
// them together. Keys with no registered table are skipped.
plat::Co JsonManager::Load() {
  for (const std::string& key : TableLoadOrder()) {
    if (SavedTable* table = TableRegistry::Find(key)) ReadTable(table);
    co_await plat::Wait(kStepWait);
  }
  co_await AwaitReads();
  if (!ReadsSucceeded()) co_return;
  StartMainScene();
}

plat::Co JsonManager::Forced_GuestData() {
  for (const std::string& key : TableLoadOrder()) {
    if (SavedTable* table = TableRegistry::Find(key)) table->ResetToShipped();
    co_await plat::Wait(kStepWait);
  }
  // Set only after the last table is reset. If the path is stopped halfway, the flag is unchanged
  // and the next load decides again from its old state.
  plat::Env::Current().prefs->SetInt("GuestConnected", 1);
  StartMainScene();
}

// Restores table by table, so the result may mix snapshot tables with ones read from their own
// keys. If the snapshot holds them all, nothing is pending and the wait ends at once.
plat::Co JsonManager::LoadFromCloud() {
  for (const std::string& key : TableLoadOrder()) {
    if (SavedTable* table = TableRegistry::Find(key); table && !table->RestoreFromCloud(cloudJson)) {
      plat::Log::Info("Snapshot lacks " + key + "; it is read from its own key");
      ReadTable(table);
    }
    co_await plat::Wait(kStepWait);
  }
  co_await AwaitReads();
  if (!ReadsSucceeded()) co_return;
  // Written only once everything has arrived: after a failed restore, the next load still compares
  // the snapshot.
  plat::Env::Current().prefs->SetInt("LoadCloud", 1);
  StartMainScene();
}

void JsonManager::ReadTable(SavedTable* table) {
  int run = run_;
  std::string key = table->Key();
  // Entered before the request is made, so even an immediate answer finds its key to erase.
  pending_.insert(key);
  table->ReadFromBackend(Guard([this, run, key](bool ok) {
    if (run != run_) return;
    pending_.erase(key);
    if (ok) return;
    // Only noted here; the path reports all failures together when its waiting ends. The table is
    // looked up again by key, so the answer does not rely on the earlier pointer.
    failed_.insert(key);
    if (SavedTable* read = TableRegistry::Find(key); read && read->unreadable()) unreadable_.insert(key);
  }));
}

// Serves requests made through Ask, where no path is waiting to check failed_. ReadsSucceeded is
// called for its effect, showing the popup.
void JsonManager::ReadFailed(const std::string& what) {
  pending_.erase(what);
  failed_.insert(what);
  ReadsSucceeded();
}

plat::Co JsonManager::AwaitReads() {
  auto& rt = plat::Runtime::Current();
  double timeout = plat::Env::Current().settings.GetDouble(kTimeoutSetting, kDefaultReadTimeout);
  // Unscaled time keeps the limit in real seconds when game time is slowed or paused. The clock
  // starts here, after a path has sent its requests, not at the first one.
  double deadline = rt.unscaledTime() + timeout;
  while (!pending_.empty() && rt.unscaledTime() < deadline) co_await plat::WaitRealtime(0);
}

plat::Co JsonManager::WatchReads() {
  co_await AwaitReads();
  // Handles the time-out alone: an answer starts its own path, and an error has already gone
  // through ReadFailed.
  if (!pending_.empty()) ReadsSucceeded();
}

// More than a test: on failure it shows the popup and abandons the load. Late reads are judged
// first, so with one late and one failed the message names only the late one.
bool JsonManager::ReadsSucceeded() {
  if (!pending_.empty()) {
    ShowRetry("no answer in time for " + JoinKeys(pending_));
    return false;
  }
  if (!failed_.empty()) {
    ShowRetry("reads failed for " + JoinKeys(failed_));
    return false;
  }
  return true;
}

void JsonManager::ShowRetry(const std::string& reason) {
  ++run_;  // whatever still answers belongs to the abandoned load
  plat::Log::Error("Player data load stopped: " + reason + "; the main scene is not started");
  if (!plat::Runtime::Current().popups().Show(kRetryPopup))
    plat::Log::Error(std::string("Popup ") + kRetryPopup + " does not exist; the load cannot be retried from it");
}

// Hands over through the hook; when none is set, the tables stay loaded and only an error is
// logged.
void JsonManager::StartMainScene() {
  plat::Log::Info("Player data loaded; starting the main scene");
  if (auto& loaded = PlayerDataHooks::Get().playerDataLoaded)
    loaded();
  else
    plat::Log::Error("No loading scene to start the main scene from");
}
