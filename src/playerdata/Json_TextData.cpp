/*
 * Loads the text table for the chosen language and answers lookups by key. CheckJson picks and
 * parses the table, then IndexTexts flattens it into the map that GetTextData searches. A new
 * version number tells holders of cached texts that the table was read anew.
 */
#include "playerdata/Json_TextData.h"

#include "platform/log.h"
#include "platform/resources.h"
#include "playerdata/Data_Option.h"
#include "playerdata/Json_OptionData.h"
#include "playerdata/PlayerDataHooks.h"

void Json_TextData::CheckJson() {
  int language;
  if (Json_OptionData::instance && Json_OptionData::instance->OptionData) {
    language = Json_OptionData::instance->OptionData->Option_Language;
  } else {
    plat::Log::Error("No options read yet; texts follow the system language");
    language = Data_Option().Option_Language;
  }

  // Only language 1 reads the English table; 0 and 2 to 4 all read the Korean one.
  const char* table = language == 1 ? kEnglish : kKorean;
  reportedMissing_.clear();
  auto text = plat::Resources::LoadText(table);
  // The title reads the texts more than once before the game starts: the same
  // text again is the table already held, not a second parse.
  if (text && !readText_.empty() && *text == readText_) return;
  // Emptied before parsing, so a failed reading leaves no texts of the former language and lookups
  // return their keys.
  readJson = plat::Json::object();
  readText_.clear();
  auto parsed = text ? plat::ParseJson(*text) : std::nullopt;
  if (parsed && parsed->is_object()) {
    readJson = std::move(*parsed);
    readText_ = std::move(*text);
  } else {
    plat::Log::Error(std::string("Text table ") + table + (text ? " is not a JSON object" : " is missing"));
  }
  IndexTexts();
}

void Json_TextData::IndexTexts() {
  texts_.clear();
  texts_.reserve(readJson.size());
  for (auto it = readJson.begin(); it != readJson.end(); ++it) {
    // An empty string is kept as a valid text, but another value whose text is empty is left out
    // and counts as missing.
    if (it->is_string())
      texts_.try_emplace(it.key(), it->get<std::string>());
    else if (std::string t = plat::JsonText(*it); !t.empty())
      texts_.try_emplace(it.key(), std::move(t));
  }
  static uint64_t readings = 0;  // across instances: a later scene's table is never taken for an earlier one
  tableVersion_ = ++readings;
}

std::string Json_TextData::GetTextData(const std::string& content) {
  if (auto it = texts_.find(content); it != texts_.end()) return it->second;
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
  // Must follow the change of language, which it reads from the options, and precede the hook, so
  // listeners find the new table. Going from 0 to 2 rereads the same Korean text, so the version
  // stays, yet the hook still runs.
  CheckJson();
  if (auto& changed = PlayerDataHooks::Get().languageChanged) changed();
}
