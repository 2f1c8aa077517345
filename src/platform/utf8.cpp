/*
 * Decodes UTF-8 one code point at a time. Utf8CodePointBytes does all the checking and the other
 * functions step through the text by the length it returns, so they agree on what is malformed.
 * DecodeUtf8 gives up at the first bad byte, while ReadUtf8Lossy replaces it and goes on.
 */
#include "platform/utf8.h"

namespace plat {

size_t Utf8CodePointBytes(std::string_view s, char32_t* codePoint) {
  if (s.empty()) return 0;
  const auto lead = static_cast<unsigned char>(s[0]);
  const size_t extra = lead < 0x80 ? 0 : (lead >> 5) == 0x6 ? 1 : (lead >> 4) == 0xE ? 2 : (lead >> 3) == 0x1E ? 3 : 4;
  if (extra > 3 || extra >= s.size()) return 0;
  // The mask keeps the lead byte's payload bits. For E2 82 AC, extra is 2 and the lead leaves 0x2;
  // the next bytes make it 0x82, then 0x20AC.
  char32_t cp = extra == 0 ? lead : lead & (0x3F >> extra);
  for (size_t k = 1; k <= extra; ++k) {
    const auto next = static_cast<unsigned char>(s[k]);
    if ((next & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (next & 0x3F);
  }
  static constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
  if (cp < kSmallest[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  if (codePoint) *codePoint = cp;
  return extra + 1;
}

bool IsWellFormedUtf8(std::string_view s) { return DecodeUtf8(s).has_value(); }

std::optional<std::u32string> DecodeUtf8(std::string_view s) {
  std::u32string out;
  while (!s.empty()) {
    char32_t cp = 0;
    const size_t n = Utf8CodePointBytes(s, &cp);
    if (n == 0) return std::nullopt;
    out.push_back(cp);
    s.remove_prefix(n);
  }
  return out;
}

std::string ReadUtf8Lossy(std::string_view bytes) {
  static constexpr std::string_view kReplacement = "\xEF\xBF\xBD";
  std::string out;
  while (!bytes.empty()) {
    const size_t n = Utf8CodePointBytes(bytes);
    if (n == 0) {
      out += kReplacement;
      // Dropping a single byte lets a good character right after a broken one survive: E2 82 41
      // becomes two replacements and "A".
      bytes.remove_prefix(1);
    } else {
      out.append(bytes.substr(0, n));
      bytes.remove_prefix(n);
    }
  }
  return out;
}

}  // namespace plat
