#include "platform/json.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace plat {

namespace {
// Deeper than this, a text is refused: no file of the game nests past a few levels.
constexpr int kMaxJsonDepth = 64;
}  // namespace

std::optional<Json> ParseJson(const std::string& text) {
  // Refused while parsing, before any deep value exists: copying, writing or
  // freeing one recurses once per level.
  bool refused = false;
  Json value = Json::parse(
      text,
      [&refused](int depth, Json::parse_event_t, Json&) {
        if (depth > kMaxJsonDepth) refused = true;
        return !refused;
      },
      false);
  if (refused || value.is_discarded()) return std::nullopt;
  return value;
}

std::string WriteJson(const Json& value) { return value.dump(-1, ' ', false, Json::error_handler_t::replace); }

Json JsonDouble(double value) { return Json(value); }

std::string JsonText(const Json& value) {
  if (value.is_string()) return value.get<std::string>();
  if (value.is_number_integer() || value.is_number_unsigned() || value.is_number_float() || value.is_boolean())
    return value.dump();
  return {};
}

static std::string Trim(const std::string& text) {
  size_t b = text.find_first_not_of(" \t\r\n");
  if (b == std::string::npos) return {};
  size_t e = text.find_last_not_of(" \t\r\n");
  return text.substr(b, e - b + 1);
}

std::optional<int> ParseInt32(const std::string& raw) {
  std::string text = Trim(raw);
  if (!text.empty() && text[0] == '+') text.erase(0, 1);
  int value = 0;
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || ec != std::errc() || ptr != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<double> ParseDouble(const std::string& raw) {
  std::string text = Trim(raw);
  if (text.empty()) return std::nullopt;
  char* end = nullptr;
  errno = 0;
  double value = std::strtod(text.c_str(), &end);
  if (end != text.c_str() + text.size() || errno == ERANGE || !std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace plat
