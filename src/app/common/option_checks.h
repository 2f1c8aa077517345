#pragma once
// The checks both binaries make of their command lines' values, so that each
// refuses a bad value with the same words (and exit 2).
#include <optional>
#include <string>

// Why a --data-dir value cannot name the data folder; nothing when it can.
std::optional<std::string> DataDirProblem(const std::string& value);

// The seconds an option such as --run-for or --after was given: finite, 0 and
// up, at most ten years. Otherwise `error` names the option and says why.
std::optional<double> ParseSecondsOption(const std::string& option, const std::string& value, std::string& error);
