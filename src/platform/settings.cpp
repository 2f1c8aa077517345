/*
 * Merges JSON settings into one object, later values over earlier ones, after checking them
 * against a table of shapes and ranges. Load passes each file that parses to LoadFromJson, which
 * asks Refusal about every key and skips the values it turns down. Set and keys outside the table
 * go in unchecked, so the typed getters test the type again and return the caller's fallback when
 * it does not match.
 */
#include "platform/settings.h"

#include <string_view>

#include "platform/files.h"
#include "platform/log.h"

namespace plat {

// The order of the two paths decides who wins: overrides are merged second and replace the
// defaults key by key. An unreadable file is passed over silently and a malformed one with a log
// line; neither stops the other from loading.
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
// Every setting the game reads and what it may be; a value outside is not taken.
enum class Shape { Number, Whole, Flag, Text, List };
// Both bounds are inclusive. Flag, Text and List rows leave them at 0, because Refusal returns for
// those shapes before it looks at the range.
struct SettingRange {
  const char* key;  // a key ending in '*' names every key that begins so
  Shape shape;
  double min = 0, max = 0;  // numbers only
};
constexpr SettingRange kRanges[] = {
    {"table_read_timeout_seconds", Shape::Number, 1, 3600},  // 0 or less would give up on every load before it began
    {"ads_standin_video_seconds", Shape::Number, 0, 3600},
    {"ads_standin_reward_amount", Shape::Whole, 0, 1000000},
    {"ads_standin_offerwall_credits", Shape::Whole, 0, 1000000},
    {"purchases_standin_sheet_seconds", Shape::Number, 0, 3600},
    {"full_sync_interval_ms", Shape::Whole, 0, 60000},  // what a power cut may lose of the saves; 0: every commit
    {"social_standin_fail_init", Shape::Flag},
    {"social_standin_fail_login", Shape::Flag},
    {"social_standin_cancel_login", Shape::Flag},
    {"developer_menu", Shape::Flag},
    {"social_standin_user_id", Shape::Text},
    {"social_standin_display_name", Shape::Text},
    {"developer_waterpark_keyword", Shape::Text},
    {"developer_start_scene", Shape::Text},
    {"ads_app_key_android", Shape::Text},
    {"ads_app_key_ios", Shape::Text},
    {"ads_standin_video_outcome", Shape::Text},  // its words are checked where it is read
    {"ads_standin_reward_name", Shape::Text},
    {"ads_standin_interstitial", Shape::Text},
    {"offerwall_connect_key", Shape::Text},
    {"purchases_standin_outcome", Shape::Text},
    {"purchases_receipt_key", Shape::Text},
    {"share_page_link", Shape::Text},
    {"push_standin_dependency_status", Shape::Text},
    {"ranking_prototype_statistic", Shape::Text},
    {"remote_assets_folder", Shape::Text},
    {"remote_asset_sha256_*", Shape::Text},
    {"purchases_catalogue", Shape::List},
    {"store_address_hosts", Shape::List},
};

// A starred name is compared without its star, over that many leading characters:
// "remote_asset_sha256_*" checks the first 20, so any ending passes, even an empty one, while a
// shorter key does not match.
bool Names(const SettingRange& r, const std::string& key) {
  const std::string_view name = r.key;
  if (!name.empty() && name.back() == '*') return key.compare(0, name.size() - 1, name.substr(0, name.size() - 1)) == 0;
  return key == name;
}

// Empty when the value may be taken; else why not.
std::string Refusal(const std::string& key, const Json& value) {
  // The first row that names the key decides. A key that no row names leaves the loop and is
  // accepted as it is, so a new setting needs a row here to be checked at all.
  for (const SettingRange& r : kRanges) {
    if (!Names(r, key)) continue;
    switch (r.shape) {
      case Shape::Flag: return value.is_boolean() ? std::string() : "is not true or false";
      case Shape::Text: return value.is_string() ? std::string() : "is not a text";
      case Shape::List: return value.is_array() ? std::string() : "is not a list";
      case Shape::Whole:
        if (!value.is_number_integer()) return "is not a whole number";
        break;
      case Shape::Number:
        if (!value.is_number()) return "is not a number";
        break;
    }
    // Just the two numeric shapes get this far. For full_sync_interval_ms, 60000 is taken and
    // 60001 is refused with both bounds in the message; 0.5 was already turned away as not whole.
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
    // A refused value leaves the key as it was: if the defaults gave table_read_timeout_seconds 30
    // and the overrides say 0, the 30 stays. With nothing stored, the getter's fallback applies.
    // The other keys of the same file are still merged.
    if (std::string why = Refusal(it.key(), it.value()); !why.empty()) {
      Log::Error(
          "Setting " + it.key() + " " + why + "; " +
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

// A stored 2.5 gives the fallback here, not 2; GetDouble takes whole numbers as well as fractions.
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

// Returns a copy, so changing the result does not change the settings.
Json Settings::GetJson(const std::string& key) const {
  auto it = values_.find(key);
  return it != values_.end() ? *it : Json();
}

}  // namespace plat
