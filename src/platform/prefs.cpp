/*
 * Keeps preferences as one JSON object in memory, loaded at construction and handed to the file
 * writer after each set or delete. Reads never touch the disk, and with an empty path neither do
 * changes.
 */
#include "platform/prefs.h"

#include "platform/files.h"
#include "platform/log.h"

namespace plat {
namespace {
// One key a line, each value compact: the file grows with the values, never with their depth.
std::string PrefsText(const Json& values) {
  std::string out = "{";
  bool first = true;
  for (auto it = values.begin(); it != values.end(); ++it) {
    // The key goes through WriteJson as well, so quotes or backslashes in it are escaped.
    out += std::string(first ? "\n " : ",\n ") + WriteJson(Json(it.key())) + ": " + WriteJson(it.value());
    first = false;
  }
  return out + "\n}\n";
}
}  // namespace

Prefs::Prefs(std::filesystem::path file) : file_(std::move(file)) {
  if (file_.empty()) return;
  std::error_code ec;
  if (auto text = ReadFile(file_)) {
    auto parsed = ParseJson(*text);
    if (parsed && parsed->is_object())
      values_ = *parsed;
    else
      Log::Error("preferences file is unreadable; starting with none: " + file_.string());
  } else if (std::filesystem::exists(file_, ec)) {
    Log::Error("preferences file cannot be read; starting with none: " + file_.string());
  }
}

int Prefs::GetInt(const std::string& key, int fallback) const {
  auto it = values_.find(key);
  // A value of another type counts as absent: the string "5" gives the fallback, not 5.
  if (it == values_.end() || !it->is_number_integer()) return fallback;
  return it->get<int>();
}

std::string Prefs::GetString(const std::string& key, const std::string& fallback) const {
  auto it = values_.find(key);
  if (it == values_.end() || !it->is_string()) return fallback;
  return it->get<std::string>();
}

void Prefs::SetInt(const std::string& key, int value) {
  values_[key] = value;
  Persist();
}

void Prefs::SetString(const std::string& key, const std::string& value) {
  values_[key] = value;
  Persist();
}

bool Prefs::HasKey(const std::string& key) const { return values_.contains(key); }

void Prefs::DeleteKey(const std::string& key) {
  values_.erase(key);
  Persist();
}

void Prefs::DeleteAll() {
  values_ = Json::object();
  Persist();
}

void Prefs::Persist() const {
  if (!file_.empty()) WriteFileAtomicIfChanged(file_, PrefsText(values_));
}

}  // namespace plat
