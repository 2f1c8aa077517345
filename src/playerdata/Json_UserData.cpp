/*
 * Loads, resets, saves and restores the player's one user record. ReadFromBackend fetches the
 * saved value and OnGetUserDataSuccess picks the path: no value saves the shipped record, an
 * unreadable one fails the load, and a JSON object is laid over the shipped values. `state_` ties
 * the paths together: Save_Json_UserData refuses to write unless it is Loaded, so a path that ends
 * in a save sets it first.
 */
#include "playerdata/Json_UserData.h"

#include "platform/env.h"
#include "platform/log.h"
#include "platform/resources.h"
#include "playerdata/PlayerDataHooks.h"
#include "tables/JsonUtilitys.h"
#include "tables/TableRegistry.h"
#include "tables/UnreadableCopy.h"

Json_UserData::Json_UserData() : writer_(kKey) {}

// The registry is handed a plain pointer to this object, so the removal on destroy must stay
// paired with this call.
void Json_UserData::OnSingletonAwake() { TableRegistry::Add(this); }
void Json_UserData::OnSingletonDestroy() { TableRegistry::Remove(this); }

const std::string& Json_UserData::Key() const {
  static const std::string key = kKey;
  return key;
}

std::shared_ptr<Data_User> Json_UserData::BuildRecord(const plat::Json* saved, const std::string& source) const {
  auto rec = std::make_shared<Data_User>();
  for (const auto& f : Data_User::Fields()) {
    if (readJson.contains(f.name) && !record::ReadField(*rec, f, readJson[f.name]))
      plat::Log::Error(std::string("shipped user record field ") + f.name + " does not parse");
    // Parsing passes a null `saved`, so this test must turn null away before `*saved` is read. A
    // key the saved object lacks keeps the shipped value read above.
    if (!JsonTools::JsonUtilitys::JsonDataContainsKey(saved, f.name)) continue;
    std::string correction;
    if (!record::ReadField(*rec, f, (*saved)[f.name], &correction))
      plat::Log::Error(source + " field " + f.name + " does not parse; the shipped value is kept");
    else if (!correction.empty())
      plat::Log::Error(source + " field " + f.name + " " + correction);
  }
  return rec;
}

void Json_UserData::Parsing() {
  // Starting from an empty object lets BuildRecord look up keys even when the resource is missing
  // or malformed.
  readJson = plat::Json::object();
  if (auto text = plat::Resources::LoadText(kResource)) {
    if (auto parsed = plat::ParseJson(*text); parsed && parsed->is_object())
      readJson = std::move(*parsed);
    else
      plat::Log::Error(std::string("shipped user record ") + kResource + " is not a JSON object; defaults are used");
  } else {
    plat::Log::Error(std::string("shipped user record ") + kResource + " is missing; defaults are used");
  }
  UserData = BuildRecord(nullptr, "");
  // A fresh record starts its day and upload clocks at this login; before the
  // login's server time has come, the device's clock stands in.
  auto& loginTime = PlayerDataHooks::Get().loginTime;
  // An unset callback yields a default time, which the IsSet test below then replaces with the
  // device's clock.
  plat::DateTime login = loginTime ? loginTime() : plat::DateTime();
  if (!login.IsSet()) login = plat::Env::Current().device.Now();
  if (UserData->UserData_Login_Time.Get().empty()) UserData->Set_Login_Time(login);
  if (UserData->UserData_Upload_Time.Get().empty()) UserData->Set_Upload_Time(login);
}

void Json_UserData::Parsing_Json_UserData() {
  Parsing();
  // Must come before the save, which refuses any other state.
  state_ = TableState::Loaded;
  Save_Json_UserData();
}

void Json_UserData::Save_Json_UserData() {
  if (state_ != TableState::Loaded || !UserData) {
    plat::Log::Error("Not saving UserData: its saved value was never loaded");
    return;
  }
  // The upload time says how new the saved record is, which decides whether a
  // snapshot may replace it.
  UserData->Set_Upload_Time(plat::Env::Current().device.Now());
  writer_.Write(
      [this] {
        // The first write builds the whole text. Later ones compare the record with `image_` and
        // patch the text kept from the write before.
        if (imaged_)
          imageText_.Rewrite(*UserData, image_, scratch_);
        else
          imageText_.Write(*UserData);
        // Copied only after Rewrite has used the old image; copied earlier, no field would look
        // changed and the text would go stale.
        image_ = *UserData;
        imaged_ = true;
        return imageText_.text;
      },
      Guard([] { plat::Log::Debug("Successfully updated user data"); }), Guard([](const plat::BackendError& e) {
        plat::Log::Error("Got error setting user data Ancestor to UserData");
        plat::Log::Error(e.GenerateErrorReport());
      }));
}

void Json_UserData::OnGetUserData() { ReadFromBackend(nullptr); }

void Json_UserData::ReadFromBackend(ReadDone done) {
  // A table that is already loaded stays Loaded during a new read, so saves go on and a backend
  // error leaves its record in use.
  if (state_ != TableState::Loaded) state_ = TableState::Loading;
  unreadable_ = false;
  plat::Env::Current().backend->GetUserData(
      {kKey}, Guard([this, done](const std::map<std::string, plat::UserDataRecord>& result) {
        OnGetUserDataSuccess(result);
        // An unusable saved record stops the load: shipped values must never pass for the player's.
        if (done) done(state_ != TableState::Failed);
      }),
      Guard([this, done](const plat::BackendError& e) {
        OnError(e);
        if (state_ != TableState::Loaded) state_ = TableState::Failed;
        if (done) done(false);
      }));
}

void Json_UserData::OnGetUserDataSuccess(const std::map<std::string, plat::UserDataRecord>& result) {
  plat::Log::Info("GetUserData Success");
  if (result.empty()) {
    Parsing_Json_UserData();
    return;
  }
  for (const auto& [key, rec] : result) {
    auto parsed = plat::ParseJson(rec.value);
    if (!parsed || !parsed->is_object()) {
      plat::Log::Error(
          "Saved UserData is not a JSON object; it cannot be read, is kept as it is and nothing is "
          "saved over it" +
          unreadable::KeepCopy(kKey, rec.value));
      // Gives callers a non-null record to read, while the Failed state set next keeps these
      // shipped values from being saved over the player's.
      Parsing();
      state_ = TableState::Failed;
      unreadable_ = true;
      return;
    }
    localJson = std::move(*parsed);
    Load_Json_UserData();
    state_ = TableState::Loaded;
  }
}

// Parsing refreshes `readJson`, which BuildRecord needs as its base. `UserData` then points to a
// new object, so a pointer kept from before the load still sees the old record.
void Json_UserData::Load_Json_UserData() {
  Parsing();
  UserData = BuildRecord(&localJson, "Saved UserData");
}

void Json_UserData::OnError(const plat::BackendError& error) { plat::Log::Error(error.GenerateErrorReport()); }

void Json_UserData::Load_From_Cloud(const plat::Json& cloudJson) { RestoreFromCloud(cloudJson); }

// The checks run before anything is changed, so a false return leaves the current record and state
// as they were. Only the list's first element is used.
bool Json_UserData::RestoreFromCloud(const plat::Json& cloudJson) {
  // An empty or malformed list would restore a blank record over the
  // player's; the caller then reads the record's own key instead.
  if (!cloudJson.is_object() || !cloudJson.contains(kCloudList) || !cloudJson[kCloudList].is_array() ||
      cloudJson[kCloudList].empty() || !cloudJson[kCloudList][0].is_object()) {
    plat::Log::Error(std::string("Snapshot has no usable list ") + kCloudList);
    return false;
  }
  Parsing();
  UserData = BuildRecord(&cloudJson[kCloudList][0], "Snapshot Cloud_User");
  // Also lifts a Failed state, so a good snapshot makes the table writable again.
  state_ = TableState::Loaded;
  Save_Json_UserData();
  return true;
}

void Json_UserData::WriteCloud(plat::Json& snapshot) const {
  plat::Json list = plat::Json::array();
  // With no record yet the list stays empty, which RestoreFromCloud rejects.
  if (UserData) list.push_back(SaveData_User::From(*UserData).fields);
  snapshot[kCloudList] = std::move(list);
}
