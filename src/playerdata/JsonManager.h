#pragma once
// The table loader: brings the player's tables in by one of three paths
// (known player, new guest, one-time restore from the snapshot) and starts
// the main scene only once every table it read has answered.
#include <map>
#include <set>
#include <functional>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/coroutine.h"
#include "platform/json.h"
#include "platform/singleton.h"
#include "tables/SavedTable.h"

class JsonManager : public plat::SceneSingleton<JsonManager> {
 public:
  static constexpr const char* kCloudKey = "CloudData";
  static constexpr const char* kRetryPopup = "UI-Popup_LoadRetry";
  static constexpr const char* kTimeoutSetting = "table_read_timeout_seconds";
  static constexpr double kDefaultReadTimeout = 20.0;

  plat::Json cloudJson;   // the snapshot found by the last social load
  bool hasCloud = false;  // whether the last social load found a snapshot

  void Load_PlayerData();
  void OnGetCloudData();
  void OnGetUserDataSuccess(const std::map<std::string, plat::UserDataRecord>& result);
  void OnError(const plat::BackendError& error);
  // The retry popup's button: hides the popup and loads again.
  void Retry_Load();
  // Saved records of the stopped load that were answered but cannot be read
  // (the retry popup names them); empty when the load stopped on the connection.
  const std::set<std::string>& Unreadable_Keys() const { return unreadable_; }

  plat::Co Load();
  plat::Co Forced_GuestData();
  plat::Co LoadFromCloud();

 protected:
  void OnSingletonAwake() override;

 private:
  using Path = plat::Co (JsonManager::*)();
  void StartPath(Path path);
  void EnsureTableManagers();
  // One question to the back-end during the load; its key waits in `pending_`
  // under `what` until it answers, and a failure stops the load with the retry popup.
  void Ask(const std::vector<std::string>& keys, const std::string& what,
           std::function<void(const std::map<std::string, plat::UserDataRecord>&)> answer);
  // Without the start-over choice on record (lost or damaged preferences), the
  // account, not the device's flags, says whether this is a new guest: an
  // account that already holds saved tables takes the known player's path.
  void CheckAccountBeforeNewGuest();
  // Restores only a snapshot that is not older than the saved user record.
  void CheckSnapshotAge();
  void ChooseRestore(const std::map<std::string, plat::UserDataRecord>& result);

  // Reads of this load: each key waits in `pending_` until it answers.
  void ReadTable(SavedTable* table);
  void ReadFailed(const std::string& what);
  plat::Co AwaitReads();
  plat::Co WatchReads();
  // False (with the retry popup shown) when a read failed or never answered.
  bool ReadsSucceeded();
  void ShowRetry(const std::string& reason);
  void StartMainScene();

  int run_ = 0;  // answers of an earlier load are ignored
  std::set<std::string> pending_;
  std::set<std::string> failed_;
  std::set<std::string> unreadable_;
  plat::ObjRef tableManagers_;
};
