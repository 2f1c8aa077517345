#include "platform/log.h"

#include <cstdio>

namespace plat {
namespace {
struct LogState {
  std::vector<std::string> lines;
  size_t dropped = 0;
  bool echo = false;
  bool debug = true;
  size_t capacity = 200000;
};
LogState& State() {
  static LogState s;
  return s;
}
void Append(const std::string& line, bool error) {
  auto& s = State();
  if (s.echo) std::fprintf(stderr, "%s%s\n", error ? "[error] " : "", line.c_str());
  if (s.capacity == 0) return;
  if (s.lines.size() >= s.capacity) {
    const size_t drop = s.lines.size() - s.capacity / 2;
    s.lines.erase(s.lines.begin(), s.lines.begin() + long(drop));
    s.dropped += drop;
  }
  s.lines.push_back(line);
}
}  // namespace

void Log::Info(const std::string& line) { Append(line, false); }
void Log::Error(const std::string& line) { Append(line, true); }
void Log::Debug(const std::string& line) {
  if (State().debug) Append(line, false);
}
void Log::Debug(const char* line) {
  if (State().debug) Append(line, false);
}
void Log::SetDebug(bool on) { State().debug = on; }
bool Log::DebugOn() { return State().debug; }
const std::vector<std::string>& Log::Lines() { return State().lines; }
size_t Log::Dropped() { return State().dropped; }
bool Log::Contains(const std::string& fragment) {
  for (const auto& l : State().lines)
    if (l.find(fragment) != std::string::npos) return true;
  return false;
}
void Log::Clear() {
  auto& s = State();
  s.dropped += s.lines.size();
  s.lines.clear();
}
void Log::SetEcho(bool echo) { State().echo = echo; }
void Log::SetCapacity(size_t lines) {
  auto& s = State();
  s.capacity = lines;
  if (s.lines.size() > lines) {
    const size_t drop = s.lines.size() - lines;
    s.lines.erase(s.lines.begin(), s.lines.begin() + long(drop));
    s.dropped += drop;
  }
}

}  // namespace plat
