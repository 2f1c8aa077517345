#pragma once
// The text table of the current language: text key to text.
#include <cstdint>
#include <set>
#include <string>
#include <unordered_map>

#include "platform/json.h"
#include "platform/singleton.h"

class Json_TextData : public plat::SceneSingleton<Json_TextData> {
 public:
  static constexpr const char* kKorean = "00_JSON/Text_translation_kr";
  static constexpr const char* kEnglish = "00_JSON/Text_translation_en";

  plat::Json readJson = plat::Json::object();
  std::string Location_Font_Kr;  // font names, set where the object is built
  std::string Location_Font_En;

  void CheckJson();
  // The text under the key; a key the table lacks yields the key itself.
  std::string GetTextData(const std::string& content);
  // The same from wherever the table is: the key itself while no table is loaded.
  static std::string Text(const std::string& key) { return instance ? instance->GetTextData(key) : key; }
  // New at every reading of any text table, so a cached text knows when to look again.
  uint64_t tableVersion() const { return tableVersion_; }
  void Trans_Location(int id);

 private:
  void IndexTexts();
  std::unordered_map<std::string, std::string> texts_;  // readJson by key, as text
  std::string readText_;  // the text readJson was parsed from; empty when it was not parsed
  uint64_t tableVersion_ = 0;
  std::set<std::string> reportedMissing_;  // each missing key is logged once
};
