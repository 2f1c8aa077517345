// Colour spans inside label texts: what is a span and what stays text.
#include "platform/text_markup.h"

#include <gtest/gtest.h>

using plat::Color;
using plat::TextRun;

namespace {
// An empty colour in the expected runs marks text outside any span.
struct MarkupCase {
  const char* name;
  std::string text;
  std::vector<TextRun> runs;
};
// #ce2f13 with each byte divided by 255. It is compared for equality, so the parser has to arrive
// at the same floats.
const Color kRed{0xce / 255.0f, 0x2f / 255.0f, 0x13 / 255.0f, 1};

class ColorRunsTest : public ::testing::TestWithParam<MarkupCase> {};
}  // namespace

TEST_P(ColorRunsTest, SplitsTheTextIntoRuns) {
  const MarkupCase& c = GetParam();
  const auto runs = plat::ParseColorRuns(c.text);
  // Has to stop the test on a mismatch, because the loop indexes both lists with the same i.
  ASSERT_EQ(runs.size(), c.runs.size()) << c.text;
  std::string plain;
  for (size_t i = 0; i < runs.size(); ++i) {
    EXPECT_EQ(runs[i].text, c.runs[i].text) << c.text << " run " << i;
    EXPECT_EQ(runs[i].color, c.runs[i].color) << c.text << " run " << i;
    plain += runs[i].text;
  }
  // Stripping must agree with parsing: markup that is not a valid span stays in the plain text in
  // both.
  EXPECT_EQ(plat::StripColorMarkup(c.text), plain);
}

// The last argument names each test after its case, so the names must be unique and free of
// spaces. In the malformed cases the whole input, tags included, comes back as one uncoloured run.
INSTANTIATE_TEST_SUITE_P(
    Markup, ColorRunsTest,
    ::testing::Values(MarkupCase{"Plain", "Needs: Table", {{"Needs: Table", {}}}},
                      MarkupCase{"OneSpan", "Needs: <color=#ce2f13>Table</color>", {{"Needs: ", {}}, {"Table", kRed}}},
                      MarkupCase{"UpperCaseHex", "<color=#CE2F13>A</color>, B", {{"A", kRed}, {", B", {}}}},
                      MarkupCase{"TwoSpans",
                                 "<color=#ce2f13>A</color>, <color=#ce2f13>B</color>",
                                 {{"A", kRed}, {", ", {}}, {"B", kRed}}},
                      MarkupCase{"UnclosedIsText", "<color=#ce2f13>A", {{"<color=#ce2f13>A", {}}}},
                      MarkupCase{"BadDigitsAreText", "<color=#zz2f13>A</color>", {{"<color=#zz2f13>A</color>", {}}}},
                      MarkupCase{"ShortColourIsText", "<color=#fff>A</color>", {{"<color=#fff>A</color>", {}}}},
                      MarkupCase{"Empty", "", {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ColorSpan, WrapsTextSoItParsesBack) {
  const auto runs = plat::ParseColorRuns("x " + plat::ColorSpan("#ce2f13", "name"));
  // The leading "x " forms a run of its own, so the span is the second one.
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_EQ(runs[1].text, "name");
  EXPECT_EQ(runs[1].color, kRed);
}
