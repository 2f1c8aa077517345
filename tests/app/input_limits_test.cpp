// Numbers and times from the command line, scripts and saved stamps stay
// within what the game can run and write back.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "app/common/ScenarioScript.h"
#include "core/ResourcesManager.h"
#include "platform/datetime.h"

namespace {

// The limit is inclusive: 315360000 is 3650 days of 86400 seconds, and half a second more is
// refused. Text that is no number is refused as well.
TEST(InputLimits, GameSecondsAreFiniteNonNegativeAndAtMostTenYears) {
  struct Case {
    const char* text;
    bool accepted;
  };
  for (Case c : {Case{"0", true}, Case{"3600", true}, Case{"315360000", true}, Case{"315360000.5", false},
                 Case{"1e20", false}, Case{"inf", false}, Case{"nan", false}, Case{"-1", false}, Case{"1e300", false},
                 Case{"1e12", false}, Case{"soon", false}, Case{"", false}}) {
    std::string why;
    auto v = ParseGameSeconds(c.text, why);
    EXPECT_EQ(v.has_value(), c.accepted) << c.text;
    if (!c.accepted) {
      EXPECT_FALSE(why.empty()) << "a refusal says why: " << c.text;
    }
  }
}

// Sums beyond the range stop at its first or last second, while NaN leaves the time unchanged.
// Each result must parse back to the same text, because saved stamps are read again.
TEST(InputLimits, DateTimesSaturateWithinYearsOneToNineThousandNineHundredNinetyNine) {
  const plat::DateTime now = plat::DateTime::FromCivil(2026, 12, 29, 10, 0, 0);
  struct Case {
    double add;
    const char* text;
  };
  for (Case c :
       {Case{1e12, "9999-12-31 23:59:59"}, Case{1e300, "9999-12-31 23:59:59"},
        Case{std::numeric_limits<double>::infinity(), "9999-12-31 23:59:59"}, Case{-1e300, "0001-01-01 00:00:00"},
        Case{std::nan(""), "2026-12-29 10:00:00"}, Case{86400, "2026-12-30 10:00:00"}}) {
    std::string text = now.AddSeconds(c.add).ToString();
    EXPECT_EQ(text, c.text) << c.add;
    auto back = plat::DateTime::Parse(text);
    ASSERT_TRUE(back.has_value()) << "a written time reads back: " << text;
    EXPECT_EQ(back->ToString(), text);
  }
  // The conversion from Unix seconds has to saturate as well, not only AddSeconds.
  EXPECT_EQ(plat::DateTime::FromUnix(std::numeric_limits<int64_t>::max()).ToString(), "9999-12-31 23:59:59");
  EXPECT_FALSE(plat::DateTime::Parse("0000-06-01 00:00:00").has_value());
}

// The large values lie beyond a signed 64-bit integer, which ends near 9.22e18, so they cannot be
// written by way of one.
TEST(InputLimits, HonorTextWritesHugeHonorInFullAndNothingForNonFinite) {
  struct Case {
    double honor;
    const char* text;
  };
  for (Case c :
       {Case{1e19, "10000000000000000000"}, Case{-1e19, "-10000000000000000000"}, Case{9.3e18, "9300000000000000000"},
        Case{std::numeric_limits<double>::infinity(), ""}, Case{std::nan(""), ""}, Case{12.5, "12.5"}})
    EXPECT_EQ(ResourcesManager::Honor_Text(c.honor), c.text) << c.honor;
  // The largest double is about 1.8e308, which takes 309 digits in full.
  EXPECT_EQ(ResourcesManager::Honor_Text(std::numeric_limits<double>::max()).size(), 309u);
}

// The badNumber flag separates a refused number from other errors: "key enter" fails to parse too,
// but with the flag false. Lines are counted from 1.
TEST(InputLimits, ScriptNumbersOutOfRangeAreRefusedAsInputBeforeTheGameRuns) {
  struct Case {
    const char* text;
    bool badNumber;
  };
  for (Case c :
       {Case{"wait 1e20\n", true}, Case{"pause 1e300\n", true}, Case{"pause 1e12\n", true}, Case{"clock +1e20\n", true},
        Case{"wait -1\n", true}, Case{"wait soon\n", true}, Case{"key enter\n", false}}) {
    ScenarioResult error;
    EXPECT_FALSE(ScenarioScript::Parse(c.text, error).has_value()) << c.text;
    EXPECT_EQ(error.line, 1) << c.text;
    EXPECT_EQ(error.badNumber, c.badNumber) << c.text;
  }
}

// If the three bytes were kept, they would become part of the first verb and it would not equal
// "wait".
TEST(InputLimits, AByteOrderMarkBeforeTheFirstCommandIsSkipped) {
  ScenarioResult error;
  auto script = ScenarioScript::Parse("\xEF\xBB\xBFwait 1\nrestart\n", error);
  ASSERT_TRUE(script.has_value()) << error.message;
  ASSERT_EQ(script->commands().size(), 2u);
  EXPECT_EQ(script->commands()[0].verb, "wait");
}

}  // namespace
