// Which bytes are well-formed UTF-8, and how malformed bytes read as text.
#include "platform/utf8.h"

#include <gtest/gtest.h>

namespace {
struct Utf8Case {
  const char* name;
  std::string bytes;
  bool wellFormed;
  std::string lossy;  // as read with malformed bytes replaced
};
// U+FFFD encoded as UTF-8. The cases below expect one for each malformed byte, not one per broken
// sequence: the cut-short pair EA B0 reads as two of them.
const std::string kFffd = "\xEF\xBF\xBD";

class Utf8Test : public ::testing::TestWithParam<Utf8Case> {};
}  // namespace

TEST_P(Utf8Test, ChecksAndReads) {
  const Utf8Case& c = GetParam();
  EXPECT_EQ(plat::IsWellFormedUtf8(c.bytes), c.wellFormed);
  // The optional must be empty exactly when the bytes are malformed, so the empty string still has
  // to yield a value.
  EXPECT_EQ(plat::DecodeUtf8(c.bytes).has_value(), c.wellFormed);
  EXPECT_EQ(plat::ReadUtf8Lossy(c.bytes), c.lossy);
}

INSTANTIATE_TEST_SUITE_P(
    Bytes, Utf8Test,
    ::testing::Values(Utf8Case{"Ascii", "shop", true, "shop"}, Utf8Case{"Hangul", "\xEA\xB0\x80", true, "\xEA\xB0\x80"},
                      Utf8Case{"FourBytes", "\xF0\x9F\x90\xB1", true, "\xF0\x9F\x90\xB1"},
                      Utf8Case{"Overlong", "\xC0\xAF", false, kFffd + kFffd},
                      Utf8Case{"Surrogate", "\xED\xA0\x80", false, kFffd + kFffd + kFffd},
                      Utf8Case{"PastTheLastCodePoint", "\xF4\x90\x80\x80", false, kFffd + kFffd + kFffd + kFffd},
                      Utf8Case{"CutShort", "a\xEA\xB0", false, "a" + kFffd + kFffd},
                      Utf8Case{"LoneContinuation", "\x80z", false, kFffd + "z"}, Utf8Case{"Empty", "", true, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Utf8, DecodesCodePoints) {
  const auto points = plat::DecodeUtf8("a\xEA\xB0\x80\xF0\x9F\x90\xB1");
  ASSERT_TRUE(points);
  // Eight bytes become three elements, since each code point takes one char32_t whatever its
  // encoded length of 1, 3 or 4.
  EXPECT_EQ(*points, (std::u32string{U'a', U'\uAC00', U'\U0001F431'}));
  char32_t cp = 0;
  // The count covers the first code point alone and leaves out the text after it.
  EXPECT_EQ(plat::Utf8CodePointBytes("\xEA\xB0\x80rest", &cp), 3u);
  EXPECT_EQ(cp, U'\uAC00');
}
