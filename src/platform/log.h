#pragma once
// The debug log: plain lines, kept in memory so tests and scripts can read
// them, and echoed to stderr when asked.
#include <functional>
#include <string>
#include <vector>

namespace plat {

class Log {
 public:
  static void Info(const std::string& line);
  static void Error(const std::string& line);

  static const std::vector<std::string>& Lines();
  static bool Contains(const std::string& fragment);
  static void Clear();
  static void SetEcho(bool echo);
  // At most this many lines are kept; older ones are dropped.
  static void SetCapacity(size_t lines);
};

}  // namespace plat
