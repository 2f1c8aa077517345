#include "playerdata/Json_TextData.h"

#include "core/TextManager.h"
#include "platform/log.h"
#include "platform/resources.h"
#include "playerdata/Data_Option.h"
#include "playerdata/Json_OptionData.h"

void Json_TextData::CheckJson() {
  int language;
  if (Json_OptionData::instance && Json_OptionData::instance->OptionData) {
    language = Json_OptionData::instance->OptionData->Option_Language;
  } else {
    plat::Log::Error("No options read yet; texts follow the system language");
    language = Data_Option().Option_Language;
  }

  const char* table = language == 1 ? kEnglish : kKorean;
  readJson = plat::Json::object();
  reportedMissing_.clear();
  auto text = plat::Resources::LoadText(table);
  auto parsed = text ? plat::ParseJson(*text) : std::nullopt;
  if (parsed && parsed->is_object()) readJson = std::move(*parsed);
  else plat::Log::Error(std::string("Text table ") + table + (text ? " is not a JSON object" : " is missing"));
}

std::string Json_TextData::GetTextData(const std::string& content) {
  auto it = readJson.find(content);
  if (it != readJson.end()) {
    if (it->is_string()) return it->get<std::string>();
    if (std::string t = plat::JsonText(*it); !t.empty()) return t;
  }
  if (reportedMissing_.insert(content).second) plat::Log::Error("Text key " + content + " is not in the text table");
  return content;
}

void Json_TextData::Trans_Location(int id) {
  if (!Json_OptionData::instance) {
    plat::Log::Error("No options to change the language in");
    return;
  }
  auto& options = *Json_OptionData::instance;
  if (!options.OptionData) options.Parsing_Json_OptionData();
  options.OptionData->Option_Language = id;
  options.Save_Json_OptionData();
  CheckJson();
  if (TextManager::instance) TextManager::instance->Refresh_Text();
}
