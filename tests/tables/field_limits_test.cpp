// A field read from storage is held to what play can produce: its range, its
// type's limits, its byte length.
#include <gtest/gtest.h>

#include "tables/TableRecord.h"

namespace {

// Has one plain field for whole numbers, one that may not go negative, and one each for float,
// double and text. The cases below pick a field by its position in Fields(), so reordering that
// list changes what they test.
struct Row {
  MaskedInt count;
  MaskedInt balance;
  MaskedFloat speed;
  MaskedDouble time;
  MaskedString name;
  static const FieldList<Row>& Fields() {
    static const FieldList<Row> fields = {
        {"count", &Row::count, true},
        {"balance", &Row::balance, true, kNotNegative},
        {"speed", &Row::speed, true},
        {"time", &Row::time, true, {.min = 0, .max = 100}},
        {"name", &Row::name, true, {.maxBytes = 4}},
    };
    return fields;
  }
};

// A case can end three ways: read as given, read but corrected, or refused. A refused value
// reports no correction.
struct Case {
  size_t field;
  const char* json;
  bool read;
  const char* value;  // the field afterwards, as saved
  bool corrected;
};

TEST(FieldLimits, ValuesPastTheirLimitsAreHeldAndSaid) {
  // A number past a limit moves to that limit, so 3000000000 becomes 2147483647. A value of the
  // wrong kind is refused instead: 12.5 is not rounded to fit a whole number.
  const Case cases[] = {
      {0, "3000000000", true, "2147483647", true},
      {0, "-3000000000", true, "-2147483648", true},
      {0, "12", true, "12", false},
      {0, "12.5", false, "0", false},
      {0, "\"many\"", false, "0", false},
      {1, "-5", true, "0", true},
      {1, "7", true, "7", false},
      {2, "1e300", true, "3.4028234663852886e+38", true},
      {3, "-1.5", true, "0.0", true},
      {3, "1e200", true, "100.0", true},
      {3, "42.5", true, "42.5", false},
      {4, "\"abcdef\"", true, "abcd", true},
      {4, "\"ab\xC3\xA9\xC3\xA9\"", true, "ab\xC3\xA9", true},  // never half a character
      {4, "\"abc\"", true, "abc", false},
  };
  for (const Case& c : cases) {
    // A new row for each case, so a refused read shows the field's starting value of 0 and nothing
    // left over.
    Row row;
    const auto& f = Row::Fields()[c.field];
    std::string correction;
    auto value = plat::ParseJson(c.json);
    ASSERT_TRUE(value) << c.json;
    EXPECT_EQ(record::ReadField(row, f, *value, &correction), c.read) << f.name << " " << c.json;
    plat::Json written = record::WriteField(row, f);
    EXPECT_EQ(written.is_string() ? written.get<std::string>() : plat::WriteJson(written), c.value)
        << f.name << " " << c.json;
    EXPECT_EQ(!correction.empty(), c.corrected) << f.name << " " << c.json << ": " << correction;
  }
}

}  // namespace
