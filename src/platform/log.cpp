#include "platform/log.h"

#include <cstdio>
#include <deque>

namespace plat {
namespace {
struct LogState {
  std::vector<std::string> lines;
  bool echo = false;
  size_t capacity = 200000;
};
LogState& State() {
  static LogState s;
  return s;
}
void Append(const std::string& line, bool error) {
  auto& s = State();
  if (s.lines.size() >= s.capacity) s.lines.erase(s.lines.begin(), s.lines.begin() + s.capacity / 2);
  s.lines.push_back(line);
  if (s.echo) std::fprintf(stderr, "%s%s\n", error ? "[error] " : "", line.c_str());
}
}  // namespace

void Log::Info(const std::string& line) { Append(line, false); }
void Log::Error(const std::string& line) { Append(line, true); }
const std::vector<std::string>& Log::Lines() { return State().lines; }
bool Log::Contains(const std::string& fragment) {
  for (const auto& l : State().lines)
    if (l.find(fragment) != std::string::npos) return true;
  return false;
}
void Log::Clear() { State().lines.clear(); }
void Log::SetEcho(bool echo) { State().echo = echo; }
void Log::SetCapacity(size_t lines) { State().capacity = lines < 2 ? 2 : lines; }

}  // namespace plat
