/*
 * Keeps a copy of the player's tables in the back-end under one key. An upload asks for the
 * server's time, checks the tables, stamps the user record and sends the snapshot. Reading has
 * three entry points, for the popup, the login check and the automatic upload, which share
 * ReadSnapshot and differ in the function that takes the answer. The automatic path makes a second
 * request for the server's time, and holds the snapshot's honor and date in auto_honor and
 * auto_date meanwhile.
 */
#include "services/PlayfabCloudSave.h"

#include "core/GameManager.h"
#include "core/TimeManager.h"
#include "platform/env.h"
#include "platform/log.h"
#include "playerdata/Json_TextData.h"
#include "playerdata/Json_UserData.h"
#include "services/PlayfabFacebookAuth.h"
#include "services/UI_Popup_CloudData.h"
#include "tables/TableRegistry.h"

namespace {
// Returns the address of out on success. Null covers both a missing key and a value that is not a
// JSON object; only the latter is logged, and out is then left as it was.
const plat::Json* ParseSnapshot(const std::map<std::string, plat::UserDataRecord>& result, plat::Json& out) {
  auto it = result.find(PlayfabCloudSave::kKey);
  if (it == result.end()) return nullptr;
  auto parsed = plat::ParseJson(it->second.value);
  if (!parsed || !parsed->is_object()) {
    plat::Log::Error("Snapshot CloudData is not a JSON object");
    return nullptr;
  }
  out = std::move(*parsed);
  return &out;
}

std::string DateOf(const plat::Json& snapshot) {
  return snapshot.contains("Cloud_Date") ? plat::JsonText(snapshot["Cloud_Date"]) : "";
}
}  // namespace

bool PlayfabCloudSave::AllTablesLoaded() {
  bool ok = true;
  for (SavedTable* table : TableRegistry::InLoadOrder()) {
    // The loop goes on after the first table that is not loaded, so the log names all that hold
    // the upload back.
    if (table->state() != TableState::Loaded) {
      plat::Log::Error("Snapshot not uploaded: " + table->Key() + " was never loaded");
      ok = false;
    }
  }
  return ok;
}

void PlayfabCloudSave::CloudUpdate() {
  // The back-end's own clock stamps the snapshot, asked for here and not
  // through TimeManager, so that no pending day-change or offline request
  // loses its type, and no snapshot is stamped before a time is known.
  plat::Env::Current().backend->GetTime(Guard([this](plat::DateTime serverTime) {
                                          // Checked when the time arrives, not when it is
                                          // requested, because the tables are read at this point.
                                          if (!AllTablesLoaded()) return;
                                          // The user record carries the snapshot's time, which tells the loader how new
                                          // the snapshot is.
                                          if (auto* users = Json_UserData::instance; users && users->UserData)
                                            users->UserData->Set_Upload_Time(serverTime);
                                          // Built after the user record has been stamped, so the
                                          // uploaded copy carries the new time. Record and
                                          // snapshot get the same serverTime.
                                          PlayfabUpdateCloudData(SaveCloudData::FromTables(serverTime));
                                        }),
                                        Guard([this](const plat::BackendError& e) {
                                          plat::Log::Error("Snapshot not uploaded: no server time to stamp it with");
                                          OnError(e);
                                        }));
}

void PlayfabCloudSave::PlayfabUpdateCloudData(const SaveCloudData& data) {
  plat::Env::Current().backend->UpdateUserData(
      {{kKey, plat::WriteJson(data.ToJson())}}, Guard([] {
        plat::Log::Debug("Successfully updated Cloud data");
        // The popup is told, and the player sees a message, only if the popup exists; otherwise an
        // upload finishes with no more than a log line.
        if (UI_Popup_CloudData::instance) {
          UI_Popup_CloudData::instance->Complete_CloudDate();
          if (GameManager::instance && Json_TextData::instance)
            GameManager::instance->Send_System_Message(Json_TextData::instance->GetTextData("Popup_Could_Message_00"));
        }
      }),
      Guard([this](const plat::BackendError& e) { OnError(e); }));
}

void PlayfabCloudSave::ReadSnapshot(
    void (PlayfabCloudSave::*answer)(const std::map<std::string, plat::UserDataRecord>&)) {
  plat::Env::Current().backend->GetUserData(
      {kKey}, Guard([this, answer](const std::map<std::string, plat::UserDataRecord>& r) { (this->*answer)(r); }),
      Guard([this](const plat::BackendError& e) { OnError(e); }));
}

void PlayfabCloudSave::OnGetCloudData() { ReadSnapshot(&PlayfabCloudSave::OnGetUserDataSuccess); }

void PlayfabCloudSave::OnGetUserDataSuccess(const std::map<std::string, plat::UserDataRecord>& result) {
  auto* popup = UI_Popup_CloudData::instance;
  // An empty result means the account has no snapshot, which the popup shows as honor 0 with a
  // text in place of the date. A damaged one returns further down without changing the popup.
  if (result.empty()) {
    plat::Log::Info("Null Cloud Data");
    if (popup) popup->SetValue_CloudData(0, "Not Cloud Data");
    return;
  }
  plat::Log::Info("Get Cloud Data Success");
  plat::Json snapshot;
  if (!ParseSnapshot(result, snapshot)) return;
  std::string dateText = DateOf(snapshot);
  // A date that does not parse is logged and shown as the raw text, so the popup still gets the
  // snapshot's honor.
  if (auto date = plat::DateTime::Parse(dateText))
    dateText = TimeManager::ConverTimeUTC(*date).ToString();
  else
    plat::Log::Error("Snapshot Cloud_Date \"" + dateText + "\" is not a date-time");
  if (popup) popup->SetValue_CloudData(SaveCloudData::Honor(snapshot), dateText);
}

void PlayfabCloudSave::OnCheckCloudData() { ReadSnapshot(&PlayfabCloudSave::OnCheckCloudDataSuccess); }

void PlayfabCloudSave::OnCheckCloudDataSuccess(const std::map<std::string, plat::UserDataRecord>& result) {
  // A snapshot that does not parse is no snapshot: the login then uploads a good one over it.
  plat::Json snapshot;
  // Set before the login code is called, so that anything it runs sees the answer of this check
  // and not the previous one.
  hasCloud = ParseSnapshot(result, snapshot) != nullptr;
  if (PlayfabFacebookAuth::instance) PlayfabFacebookAuth::instance->CheckCloudDataComplete();
}

void PlayfabCloudSave::OnGetCloudData_forAutoUpdate() {
  // Cleared so that values from an earlier read do not linger if this one fails or finds nothing.
  auto_honor = 0;
  auto_date.clear();
  ReadSnapshot(&PlayfabCloudSave::OnGetUserData_forAutoUpdate_Success);
}

void PlayfabCloudSave::OnGetUserData_forAutoUpdate_Success(const std::map<std::string, plat::UserDataRecord>& result) {
  // No data at all ends the automatic path without an upload. A result that has data but no usable
  // snapshot goes on to be replaced below.
  if (result.empty()) {
    plat::Log::Info("Null Cloud Data");
    return;
  }
  plat::Log::Info("Get Cloud Data Success");
  plat::Json snapshot;
  if (!ParseSnapshot(result, snapshot)) {
    plat::Log::Info("The damaged snapshot is replaced by a new one");
    CloudUpdate();
    return;
  }
  // Stored in members because the next step is another request, whose answer brings only the
  // server's time to OnGetServerSuccess.
  auto_honor = SaveCloudData::Honor(snapshot);
  auto_date = DateOf(snapshot);
  CompareTime();
}

void PlayfabCloudSave::CompareTime() {
  plat::Env::Current().backend->GetTime(Guard([this](plat::DateTime t) { OnGetServerSuccess(t); }),
                                        Guard([this](const plat::BackendError& e) { OnError(e); }));
}

void PlayfabCloudSave::OnGetServerSuccess(plat::DateTime result) {
  plat::Log::Info(TimeManager::ConverTimeUTC(result).ToString());
  auto date = plat::DateTime::Parse(auto_date);
  // Without a readable date the snapshot's age is unknown, so it is not overwritten automatically.
  if (!date) {
    plat::Log::Error("Snapshot Cloud_Date \"" + auto_date + "\" is not a date-time; the snapshot is left as it is");
    return;
  }
  auto* users = Json_UserData::instance;
  if (!users || !users->UserData) {
    plat::Log::Error("No user record to compare with the snapshot");
    return;
  }
  // Both times pass through the same conversion before they are compared. CloudUpdate then asks
  // for the time again, so the new stamp is not the time used in this comparison.
  if (ShouldAutoUpload(users->UserData->UserData_Honor, auto_honor, TimeManager::ConverTimeUTC(*date),
                       TimeManager::ConverTimeUTC(result)))
    CloudUpdate();
}

bool PlayfabCloudSave::ShouldAutoUpload(double playerHonor, int snapshotHonor, plat::DateTime snapshotDate,
                                        plat::DateTime serverTime) {
  // Both conditions must hold. With a snapshot honor of 500, a player at 501 uploads at an age of
  // 1800 s but not at 1799 s, and a player at exactly 500 does not upload at any age. A snapshot
  // dated after the server's time has a negative age and is kept. Comparing as doubles lets a
  // fraction count, so 500.5 beats 500.
  return serverTime.SecondsSince(snapshotDate) >= kAutoUploadAge && playerHonor > double(snapshotHonor);
}

// The shared end of failed requests: the report is logged and nothing is tried again.
void PlayfabCloudSave::OnError(const plat::BackendError& error) { plat::Log::Error(error.GenerateErrorReport()); }
