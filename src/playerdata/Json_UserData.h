#pragma once
// The user record's table manager: one record, saved whole under "UserData"
// as one JSON object, not a list.
#include <map>
#include <memory>
#include <string>

#include "platform/backend.h"
#include "platform/json.h"
#include "platform/singleton.h"
#include "playerdata/Data_User.h"
#include "tables/KeyedWriter.h"
#include "tables/SavedTable.h"

class Json_UserData : public plat::SceneSingleton<Json_UserData>, public SavedTable {
 public:
  static constexpr const char* kKey = "UserData";
  static constexpr const char* kResource = "00_Json/JsonData_00_UserData";
  static constexpr const char* kCloudList = "Cloud_User";

  Json_UserData();

  std::shared_ptr<Data_User> UserData;  // null until the first parse
  plat::Json readJson;                  // the shipped default
  plat::Json localJson;                 // the saved object of the last load

  void Parsing();
  void Parsing_Json_UserData();
  void Save_Json_UserData();
  void OnGetUserData();
  void OnGetUserDataSuccess(const std::map<std::string, plat::UserDataRecord>& result);
  void Load_Json_UserData();
  void OnError(const plat::BackendError& error);
  void Load_From_Cloud(const plat::Json& cloudJson);

  // SavedTable.
  const std::string& Key() const override;
  void ReadFromBackend(ReadDone done) override;
  void ResetToShipped() override { Parsing_Json_UserData(); }
  bool RestoreFromCloud(const plat::Json& cloudJson) override;
  void SaveTable() override { Save_Json_UserData(); }
  void WriteCloud(plat::Json& snapshot) const override;
  TableState state() const override { return state_; }

 protected:
  void OnSingletonAwake() override;
  void OnSingletonDestroy() override;

 private:
  // The shipped default with a saved object's known keys laid over it.
  std::shared_ptr<Data_User> BuildRecord(const plat::Json* saved, const std::string& source) const;

  TableState state_ = TableState::NotLoaded;
  KeyedWriter writer_;
  // The record as the last value sent was built from, and that value's text:
  // the next one writes again only the fields changed since.
  Data_User image_;
  record::SavedRowText<Data_User> imageText_;
  bool imaged_ = false;
  std::string scratch_;
};
