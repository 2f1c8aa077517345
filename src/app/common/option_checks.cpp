#include "app/common/option_checks.h"

#include "app/common/ScenarioScript.h"

std::optional<std::string> DataDirProblem(const std::string& value) {
  // An empty name would put the player's data in whatever folder the game was started from.
  if (value.empty()) return "--data-dir needs a folder, not an empty name";
  return std::nullopt;
}

std::optional<double> ParseSecondsOption(const std::string& option, const std::string& value, std::string& error) {
  std::string why;
  auto seconds = ParseGameSeconds(value, why);
  if (!seconds) error = option + " " + why;
  return seconds;
}
