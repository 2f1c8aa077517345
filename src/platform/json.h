#pragma once
// JSON for the game and the platform: member order is kept, because saved
// records are written field by field in declaration order.
#include <nlohmann/json.hpp>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace plat {

using Json = nlohmann::ordered_json;

// Parses text; nullopt when it is not JSON (never throws).
std::optional<Json> ParseJson(const std::string& text);

// Compact text of a value.
std::string WriteJson(const Json& value);

// Compact text appended straight to `out`, byte for byte what WriteJson gives
// for the same scalar, without building a value first (the saves write many).
void AppendJsonString(std::string& out, std::string_view text);
void AppendJsonInt(std::string& out, int64_t value);
void AppendJsonDouble(std::string& out, double value);

// A double written so that it always reads back as a double ("300.0", not "300").
Json JsonDouble(double value);

// The text form of a scalar as the game's readers parse it: a string's own
// text, a number's digits; empty for anything else.
std::string JsonText(const Json& value);

// Parsers of a value's text form; nullopt when the text is not such a number.
std::optional<int> ParseInt32(const std::string& text);
std::optional<double> ParseDouble(const std::string& text);

}  // namespace plat
