/*
 * Remembers every custom event's name and, if a log file was given, appends the event to that file
 * as one line of JSON.
 */
#include "platform/analytics.h"

#include <fstream>

#include "platform/files.h"
#include "platform/log.h"
#include "platform/runtime.h"

namespace plat {

void Analytics::CustomEvent(const std::string& name, const Json& parameters) {
  sent_.push_back(name);
  if (file_.empty()) return;
  Json line = Json::object();
  line["event"] = name;
  line["parameters"] = parameters;
  // Absent when no loop runs.
  if (Runtime::HasCurrent()) line["game_time"] = Runtime::Current().unscaledTime();
  if (!AppendToFile(file_, WriteJson(line) + "\n")) Log::Error("cannot write the analytics log " + file_.string());
}

}  // namespace plat
