#pragma once
// Well-formed UTF-8: outside text (typed names, downloaded files) may be any
// bytes, so overlong forms, surrogates and code points past U+10FFFF count as
// malformed too.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace plat {

// Bytes of the well-formed code point `s` starts with (its value in `codePoint`);
// 0 when it starts with none.
size_t Utf8CodePointBytes(std::string_view s, char32_t* codePoint = nullptr);
bool IsWellFormedUtf8(std::string_view s);
// The code points; none when the text is not well-formed.
std::optional<std::u32string> DecodeUtf8(std::string_view s);
// The bytes read as text: each byte that starts no well-formed code point becomes U+FFFD.
std::string ReadUtf8Lossy(std::string_view bytes);

}  // namespace plat
