#include "platform/json.h"

#include <algorithm>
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

void AppendJsonString(std::string& out, std::string_view text) {
  // Printable ASCII is written as it stands; anything else (escapes, UTF-8 and
  // its repair) is left to the library, so the bytes cannot differ.
  const bool plain = std::all_of(text.begin(), text.end(), [](char c) {
    return static_cast<unsigned char>(c) >= 0x20 && static_cast<unsigned char>(c) < 0x7f && c != '"' && c != '\\';
  });
  if (!plain) {
    out += WriteJson(Json(std::string(text)));
    return;
  }
  out += '"';
  out += text;
  out += '"';
}

void AppendJsonInt(std::string& out, int64_t value) {
  char buf[24];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
  out.append(buf, end);
}

void AppendJsonDouble(std::string& out, double value) {
  if (!std::isfinite(value)) {
    out += "null";  // as the library writes a number JSON cannot hold
    return;
  }
  // The library's own shortest-digits writer, the one its dump uses.
  char buf[64];
  char* end = nlohmann::detail::to_chars(buf, buf + sizeof buf, value);
  out.append(buf, end);
}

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
