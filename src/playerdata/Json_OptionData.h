#pragma once
// The options file in the data folder (kept in memory when there is none);
// the manager survives scene changes.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/json.h"
#include "platform/singleton.h"
#include "playerdata/Data_Option.h"

class Json_OptionData : public plat::SceneSingleton<Json_OptionData> {
 public:
  static constexpr const char* kFileName = "JsonData_00_OptionData.json";

  std::shared_ptr<Data_Option> OptionData;  // null until the first CheckJson
  plat::Json localJson;                     // the file as last read

  void CheckJson();
  void Load_Json_OptionData();
  void Parsing_Json_OptionData();
  void Save_Json_OptionData();

 protected:
  void OnSingletonAwake() override;

 private:
  std::filesystem::path FilePath() const;
  std::optional<std::string> ReadText() const;

  std::optional<std::string> memoryFile_;  // the file's text when there is no data folder
};
