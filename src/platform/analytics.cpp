#include "platform/analytics.h"

#include <fstream>

#include "platform/log.h"
#include "platform/runtime.h"

namespace plat {

void Analytics::CustomEvent(const std::string& name, const Json& parameters) {
  sent_.push_back(name);
  if (file_.empty()) return;
  Json line = Json::object();
  line["event"] = name;
  line["parameters"] = parameters;
  if (Runtime::HasCurrent()) line["game_time"] = Runtime::Current().unscaledTime();
  std::ofstream out(file_, std::ios::app);
  if (!out) {
    Log::Error("cannot write the analytics log " + file_.string());
    return;
  }
  out << WriteJson(line) << "\n";
}

}  // namespace plat
