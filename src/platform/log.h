#pragma once
// The debug log: plain lines, kept in memory so tests and scripts can read
// them, and echoed to stderr when asked.
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace plat {

class Log {
 public:
  static void Info(const std::string& line);
  static void Error(const std::string& line);
  // Chatter the player never needs (a table's save landed): while debug lines
  // are on (the default) kept and echoed exactly as Info; while off, dropped.
  static void Debug(const std::string& line);
  static void Debug(const char* line);
  static void SetDebug(bool on);
  static bool DebugOn();

  static const std::vector<std::string>& Lines();
  // How many lines were dropped from the front to stay within the capacity, so
  // `Dropped() + i` numbers line i of Lines() for as long as the log runs.
  static size_t Dropped();
  static bool Contains(const std::string& fragment);
  static void Clear();
  static void SetEcho(bool echo);
  // At most this many lines are kept; the older half goes when it is reached.
  // 0 keeps none (a run whose log nobody reads back).
  static void SetCapacity(size_t lines);
};

}  // namespace plat
