/*
 * Splits label text into coloured and plain runs, and builds or strips the markup. ParseColorRuns
 * searches for opening tags, has OpenTagAt validate each one, and treats a tag that is malformed
 * or never closed as plain text. StripColorMarkup joins the same runs, so it drops exactly the
 * tags the parser accepts.
 */
#include "platform/text_markup.h"

#include <cctype>

namespace plat {
namespace {
constexpr std::string_view kOpen = "<color=#", kClose = "</color>";

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  c = char(std::tolower(static_cast<unsigned char>(c)));
  return c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
}

// "<color=#rrggbb>" at `at`: its colour and length.
std::optional<std::pair<Color, size_t>> OpenTagAt(const std::string& s, size_t at) {
  if (s.compare(at, kOpen.size(), kOpen) != 0) return std::nullopt;
  const size_t digits = at + kOpen.size();
  // Room for six digits and the bracket is checked first, so the indexing below stays inside the
  // string.
  if (digits + 7 > s.size() || s[digits + 6] != '>') return std::nullopt;
  float channel[3];
  for (int i = 0; i < 3; ++i) {
    const int hi = HexDigit(s[digits + 2 * i]), lo = HexDigit(s[digits + 2 * i + 1]);
    if (hi < 0 || lo < 0) return std::nullopt;
    // Two digits make one channel: "ce" is 12 * 16 + 14 = 206, or about 0.81.
    channel[i] = float(hi * 16 + lo) / 255.0f;
  }
  return std::pair{Color{channel[0], channel[1], channel[2], 1}, kOpen.size() + 7};
}
}  // namespace

std::vector<TextRun> ParseColorRuns(const std::string& text) {
  std::vector<TextRun> runs;
  // Neighbouring pieces of equal colour are merged, so text split at a rejected tag ends up in one
  // run again.
  auto add = [&runs](std::string piece, std::optional<Color> color) {
    if (piece.empty()) return;
    if (!runs.empty() && runs.back().color == color)
      runs.back().text += piece;
    else
      runs.push_back({std::move(piece), color});
  };
  size_t at = 0;
  while (at < text.size()) {
    const size_t tag = text.find(kOpen, at);
    if (tag == std::string::npos) break;
    const auto open = OpenTagAt(text, tag);
    // Spans do not nest: the first closing tag after the opening one ends the span.
    const size_t close = open ? text.find(kClose, tag + open->second) : std::string::npos;
    if (!open || close == std::string::npos) {
      // Not a span: the bracket is text.
      add(text.substr(at, tag + 1 - at), std::nullopt);
      // Moving past just the bracket guarantees progress and still finds a valid tag further on.
      at = tag + 1;
      continue;
    }
    add(text.substr(at, tag - at), std::nullopt);
    add(text.substr(tag + open->second, close - tag - open->second), open->first);
    at = close + kClose.size();
  }
  add(text.substr(std::min(at, text.size())), std::nullopt);
  return runs;
}

std::string StripColorMarkup(const std::string& text) {
  if (text.find(kOpen) == std::string::npos) return text;
  std::string plain;
  for (const TextRun& run : ParseColorRuns(text)) plain += run.text;
  return plain;
}

std::string ColorSpan(const std::string& hexColor, const std::string& text) {
  // hexColor must bring its own '#'; without it the parser would not recognize the span.
  return "<color=" + hexColor + ">" + text + std::string(kClose);
}

}  // namespace plat
