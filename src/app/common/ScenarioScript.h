#pragma once
// Scenario scripts: drive the headless game from a text file, one command a
// line, and check what the player would see and what was saved.
#include <functional>
#include <map>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/datetime.h"
#include "platform/json.h"

namespace plat {
class Runtime;
}

// What a script needs of the process that runs the game.
class ScenarioHost {
 public:
  virtual ~ScenarioHost() = default;
  // The running game's loop; only called while the game runs.
  virtual plat::Runtime& runtime() = 0;
  // Ends the game as a player closing the app would (the closing saves land).
  virtual void Quit() = 0;
  // Starts the game again on the same data.
  virtual void Start() = 0;
  virtual bool Running() const = 0;
  // The app goes to the background for that long (the clocks move on), then comes back.
  virtual void Pause(double seconds) = 0;
  virtual void SetInternet(bool on) = 0;
  // Time away: the server's clock moves, the game does not run.
  virtual void AdvanceServerClock(double seconds) = 0;
  // Sets the server's and the device's clocks; an error text when it cannot be done.
  virtual std::optional<std::string> SetClock(plat::DateTime at) = 0;
  // A setting for this run and every later start.
  virtual void SetSetting(const std::string& key, const plat::Json& value) = 0;
  // A saved preference (a number or a text); nullopt when the key is not set.
  virtual std::optional<plat::Json> ReadPref(const std::string& key) = 0;
  // The local options file as written; nullopt when there is none.
  virtual std::optional<std::string> ReadOptions() = 0;
  // Every table writes its rows, and the loop runs until the writes land.
  virtual void SaveAll() = 0;
  // The value saved under a back-end key for the player, read straight from the store.
  virtual std::optional<std::string> ReadSaved(const std::string& key) = 0;
  virtual void Print(const std::string& line) = 0;
  // A stop was asked for (a signal): the script ends at the next step.
  virtual bool StopRequested() { return false; }
};

// The longest stretch of game time a command line or script may ask for: ten years.
inline constexpr double kMaxGameSeconds = 10 * 365 * 86400.0;

// A number of seconds of game time: plain decimal digits with an optional
// fraction ("90", "0.5"), at most kMaxGameSeconds; otherwise `why` says what was wrong.
std::optional<double> ParseGameSeconds(const std::string& text, std::string& why);

// A whole number in plain decimal digits (a leading '-' or '+' only where
// min < 0), within [min, max]; nullopt otherwise.
std::optional<int64_t> ParseWholeNumber(const std::string& text, int64_t min, int64_t max);

// "YYYY-MM-DD HH:MM:SS" exactly, digits only, a real date of years 1-9999 (UTC).
std::optional<plat::DateTime> ParseClockText(const std::string& text);

struct ScenarioCommand {
  int line = 0;
  std::string verb;
  std::vector<std::string> args;  // words; a quoted word keeps its blanks and may be empty
  std::vector<bool> quoted;       // per word
  std::string text;               // the whole line as written, trimmed
  std::vector<size_t> starts;     // starts[i]: where word i begins in `text`
  // The line's raw text from word i on, for unquoted texts at a command's end.
  std::string RestFrom(size_t i) const;
};

struct ScenarioResult {
  bool ok = true;
  int line = 0;
  std::string message;
  bool badNumber = false;  // refused as input, not as a script fault
};

class ScenarioScript {
 public:
  // Parses the whole text first, so a broken line fails before the game runs.
  static std::optional<ScenarioScript> Parse(const std::string& text, ScenarioResult& error);
  ScenarioResult Run(ScenarioHost& host) const;
  // The `setting` lines before any other command: the host puts them in place
  // before the game starts, so every service built from the settings sees them.
  std::map<std::string, plat::Json> OpeningSettings() const;
  const std::vector<ScenarioCommand>& commands() const { return commands_; }

 private:
  std::vector<ScenarioCommand> commands_;
};

// Picks a member by a path such as "UserData_Apple" or "[3].Massage_get"; null when absent.
const plat::Json* PickJsonPath(const plat::Json& root, const std::string& path);

// Compares a saved value with an expected text by one of = != > >= < <=.
bool CompareJson(const plat::Json& value, const std::string& op, const std::string& expected, std::string& why);
