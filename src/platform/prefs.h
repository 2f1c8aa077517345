#pragma once
// The preference store: integers and strings by key, kept in one JSON file in
// the data folder and written at every change.
#include <filesystem>
#include <string>

#include "platform/json.h"

namespace plat {

class Prefs {
 public:
  // An empty path keeps the preferences in memory only.
  explicit Prefs(std::filesystem::path file = {});

  int GetInt(const std::string& key, int fallback = 0) const;
  std::string GetString(const std::string& key, const std::string& fallback = {}) const;
  void SetInt(const std::string& key, int value);
  void SetString(const std::string& key, const std::string& value);
  bool HasKey(const std::string& key) const;
  void DeleteKey(const std::string& key);
  void DeleteAll();

 private:
  void Persist() const;
  std::filesystem::path file_;
  Json values_ = Json::object();
};

}  // namespace plat
