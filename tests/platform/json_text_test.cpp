// Scalars written straight to text must be the library's bytes exactly: saved
// values are compared byte for byte with what is stored.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "platform/json.h"

using namespace plat;

// The expected text is made by WriteJson during the test, so the direct writer is held to the
// library in use and not to a copied list. The case with an embedded NUL gives its length, or it
// would end at "a".
TEST(JsonText, StringsAreWrittenAsTheLibraryWritesThem) {
  const std::string cases[] = {
      "",
      "New_Label",
      "quote \" and backslash \\ and slash /",
      "tab\tnew line\nreturn\rbell\x07 nul-free control \x1f and delete \x7f",
      std::string("a\0b", 3),
      "\xea\xb9\x80\xec\x9d\xb4\xec\x8a\xa4",  // Hangul
      "emoji \xf0\x9f\x90\xb0 and accents \xc3\xa9",
      "broken \xff\xfe UTF-8 \xc3",  // repaired the library's way
      "{\"looks\":[\"like json\"]}",
  };
  for (const auto& text : cases) {
    // Starting with text shows that the writer adds to what is there and does not replace it.
    std::string out = "prefix";
    AppendJsonString(out, text);
    EXPECT_EQ(out, "prefix" + WriteJson(Json(text))) << text;
  }
}

TEST(JsonText, WholeNumbersAreWrittenAsTheLibraryWritesThem) {
  // The smallest int64 has no positive counterpart in that type, so a writer that simply changes
  // the sign before taking digits would overflow on it.
  for (int64_t v : {int64_t(0), int64_t(7), int64_t(-1), int64_t(std::numeric_limits<int32_t>::max()),
                    int64_t(std::numeric_limits<int32_t>::min()), std::numeric_limits<int64_t>::max(),
                    std::numeric_limits<int64_t>::min()}) {
    std::string out;
    AppendJsonInt(out, v);
    EXPECT_EQ(out, WriteJson(Json(v))) << v;
  }
}

TEST(JsonText, DoublesAreWrittenAsTheLibraryWritesThem) {
  // -0.0 equals 0.0 but has a text of its own, and 300.0 must not turn into a whole number. 0.1f
  // widened to double is not 0.1, so it needs more digits. NaN and the infinities have no JSON
  // number form; for them the expected text is whatever WriteJson gives for JsonDouble.
  for (double v : {0.0,
                   -0.0,
                   1.0,
                   300.0,
                   -2.5,
                   0.1,
                   1.0 / 3.0,
                   double(0.1f),
                   double(3.3f),
                   1e-5,
                   1.5e-7,
                   123456789012345.0,
                   1e15,
                   1e16,
                   1e21,
                   -1e300,
                   5e-324,
                   std::numeric_limits<double>::max(),
                   std::numeric_limits<double>::lowest(),
                   std::nan(""),
                   std::numeric_limits<double>::infinity(),
                   -std::numeric_limits<double>::infinity()}) {
    std::string out;
    AppendJsonDouble(out, v);
    EXPECT_EQ(out, WriteJson(JsonDouble(v))) << v;
  }
}
