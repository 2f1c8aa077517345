#pragma once
// Settings of the installation: keys and identifiers of services, developer
// switches. Defaults ship in resources/settings_default.json; the data
// folder's settings.json overrides them key by key.
#include <filesystem>
#include <string>

#include "platform/json.h"

namespace plat {

class Settings {
 public:
  Settings() = default;
  void Load(const std::filesystem::path& defaultsText, const std::filesystem::path& overrides);
  void LoadFromJson(const Json& values);  // merged over what is there

  std::string GetString(const std::string& key, const std::string& fallback = {}) const;
  int GetInt(const std::string& key, int fallback = 0) const;
  double GetDouble(const std::string& key, double fallback = 0) const;
  bool GetBool(const std::string& key, bool fallback = false) const;
  // A structured value (a list, an object); null when the key is missing.
  Json GetJson(const std::string& key) const;
  void Set(const std::string& key, Json value) { values_[key] = std::move(value); }

 private:
  Json values_ = Json::object();
};

}  // namespace plat
