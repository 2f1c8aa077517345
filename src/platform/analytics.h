#pragma once
// Analytics custom events, written as JSON lines where a person can read them.
#include <filesystem>
#include <string>
#include <vector>

#include "platform/json.h"

namespace plat {

class Analytics {
 public:
  explicit Analytics(std::filesystem::path file = {}) : file_(std::move(file)) {}
  void CustomEvent(const std::string& name, const Json& parameters = Json::object());
  const std::vector<std::string>& Sent() const { return sent_; }  // event names, in order

 private:
  std::filesystem::path file_;
  std::vector<std::string> sent_;
};

}  // namespace plat
