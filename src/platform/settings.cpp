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

namespace {
// The numeric settings and what each may be; a value outside is not taken.
struct SettingRange {
  const char* key;
  double min, max;
};
constexpr SettingRange kRanges[] = {
    {"table_read_timeout_seconds", 1, 3600},   // 0 or less would give up on every load before it began
    {"ads_standin_video_seconds", 0, 3600},
    {"ads_standin_reward_amount", 0, 1000000},
    {"ads_standin_offerwall_credits", 0, 1000000},
    {"purchases_standin_sheet_seconds", 0, 3600},
    {"full_sync_interval_ms", 0, 60000},  // what a power cut may lose of the saves; 0: every commit
};

// Empty when the value may be taken; else why not.
std::string Refusal(const std::string& key, const Json& value) {
  for (const SettingRange& r : kRanges) {
    if (key != r.key) continue;
    if (!value.is_number()) return "is not a number";
    const double v = value.get<double>();
    if (v >= r.min && v <= r.max) return {};
    return WriteJson(value) + " is outside " + WriteJson(Json(r.min)) + " to " + WriteJson(Json(r.max));
  }
  return {};
}
}  // namespace

void Settings::LoadFromJson(const Json& values) {
  if (!values.is_object()) return;
  for (auto it = values.begin(); it != values.end(); ++it) {
    if (std::string why = Refusal(it.key(), it.value()); !why.empty()) {
      Log::Error("Setting " + it.key() + " " + why + "; " +
                 (values_.contains(it.key()) ? "the shipped value " + WriteJson(values_[it.key()]) : "the game's own value") +
                 " is used");
      continue;
    }
    values_[it.key()] = it.value();
  }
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
