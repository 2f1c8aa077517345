#include "platform/settings.h"

#include "platform/files.h"
#include "platform/log.h"

namespace plat {

void Settings::Load(const std::filesystem::path& defaults, const std::filesystem::path& overrides) {
  for (const auto& path : {defaults, overrides}) {
    if (path.empty()) continue;
    auto text = ReadFile(path);
    if (!text) continue;
    auto parsed = ParseJson(*text);
    if (!parsed || !parsed->is_object()) {
      Log::Error("settings file is not a JSON object, ignored: " + path.string());
      continue;
    }
    LoadFromJson(*parsed);
  }
}

void Settings::LoadFromJson(const Json& values) {
  if (!values.is_object()) return;
  for (auto it = values.begin(); it != values.end(); ++it) values_[it.key()] = it.value();
}

std::string Settings::GetString(const std::string& key, const std::string& fallback) const {
  auto it = values_.find(key);
  return it != values_.end() && it->is_string() ? it->get<std::string>() : fallback;
}

int Settings::GetInt(const std::string& key, int fallback) const {
  auto it = values_.find(key);
  return it != values_.end() && it->is_number_integer() ? it->get<int>() : fallback;
}

double Settings::GetDouble(const std::string& key, double fallback) const {
  auto it = values_.find(key);
  return it != values_.end() && it->is_number() ? it->get<double>() : fallback;
}

bool Settings::GetBool(const std::string& key, bool fallback) const {
  auto it = values_.find(key);
  return it != values_.end() && it->is_boolean() ? it->get<bool>() : fallback;
}

Json Settings::GetJson(const std::string& key) const {
  auto it = values_.find(key);
  return it != values_.end() ? *it : Json();
}

}  // namespace plat
