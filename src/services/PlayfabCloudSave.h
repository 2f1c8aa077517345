#pragma once
// Uploads the whole-state snapshot, decides the automatic upload at the main
// scene's start-up, and reads the snapshot for the cloud-data popup and the
// check after a social login.
#include <map>
#include <string>

#include "platform/backend.h"
#include "platform/singleton.h"
#include "playerdata/SaveCloudData.h"

class PlayfabCloudSave : public plat::SceneSingleton<PlayfabCloudSave> {
 public:
  static constexpr const char* kKey = "CloudData";
  static constexpr double kAutoUploadAge = 1800;  // seconds a snapshot stands before the automatic rule replaces it

  bool hasCloud = false;  // the account had a snapshot at the last check after a social login
  int auto_honor = 0;
  std::string auto_date;

  // Stamps and uploads a snapshot of the live tables once the server's time is known.
  void CloudUpdate();
  void PlayfabUpdateCloudData(const SaveCloudData& data);

  void OnGetCloudData();
  void OnGetUserDataSuccess(const std::map<std::string, plat::UserDataRecord>& result);
  void OnCheckCloudData();
  void OnCheckCloudDataSuccess(const std::map<std::string, plat::UserDataRecord>& result);
  void OnGetCloudData_forAutoUpdate();
  void OnGetUserData_forAutoUpdate_Success(const std::map<std::string, plat::UserDataRecord>& result);
  void CompareTime();
  void OnGetServerSuccess(plat::DateTime result);
  void OnError(const plat::BackendError& error);

  // The automatic rule: a snapshot at least 1800 s old whose honor is below the player's.
  static bool ShouldAutoUpload(double playerHonor, int snapshotHonor, plat::DateTime snapshotDate,
                               plat::DateTime serverTime);

 private:
  void ReadSnapshot(void (PlayfabCloudSave::*answer)(const std::map<std::string, plat::UserDataRecord>&));
  // A table not yet loaded would put shipped rows over the player's snapshot.
  static bool AllTablesLoaded();
};
