// The log's levels and its bound: debug lines read as info lines while on and
// leave no trace while off; a trim keeps every line's number.
#include <gtest/gtest.h>

#include <string>

#include "platform/log.h"

using plat::Log;

namespace {

// The log's lines and settings are static, so they outlive a test. The constructor starts with no
// lines, and the destructor puts debug, capacity and echo back to fixed values so that one test's
// changes do not reach the next.
class LogTest : public ::testing::Test {
 protected:
  LogTest() { Log::Clear(); }
  ~LogTest() override {
    Log::SetDebug(true);
    Log::SetCapacity(200000);
    Log::SetEcho(false);
    Log::Clear();
  }
};

struct LevelCase {
  bool debugOn;
  bool kept;
};

// LogTest already derives from Test, so only the parameter interface is added; TestWithParam would
// bring in a second Test base.
class LogLevels : public LogTest, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(LogLevels, DebugLinesReadAsInfoWhileOnAndAreDroppedWhileOff) {
  const LevelCase c = GetParam();
  Log::SetDebug(c.debugOn);
  Log::SetEcho(true);
  ::testing::internal::CaptureStderr();
  Log::Info("Scene loaded: Main");
  Log::Debug("Successfully updated user data");
  // Passes a std::string where the line before passes a literal, so both argument forms are held
  // to the same level rule.
  Log::Debug(std::string("Successfully updated Store data"));
  Log::Error("a failure");
  const std::string echoed = ::testing::internal::GetCapturedStderr();
  std::vector<std::string> want{"Scene loaded: Main"};
  std::string wantEcho = "Scene loaded: Main\n";
  if (c.kept) {
    want.insert(want.end(), {"Successfully updated user data", "Successfully updated Store data"});
    wantEcho += "Successfully updated user data\nSuccessfully updated Store data\n";
  }
  want.push_back("a failure");
  // The prefix belongs to the echo only; the stored line is the bare text.
  wantEcho += "[error] a failure\n";
  EXPECT_EQ(Log::Lines(), want);
  EXPECT_EQ(echoed, wantEcho);
}

INSTANTIATE_TEST_SUITE_P(Cases, LogLevels, ::testing::Values(LevelCase{true, true}, LevelCase{false, false}),
                         [](const auto& info) { return std::string(info.param.debugOn ? "On" : "Off"); });

TEST_F(LogTest, ATrimDropsTheOlderHalfAndKeepsEveryLinesNumber) {
  // The count runs on across clears and earlier tests, so the test measures from its value here.
  const size_t before = Log::Dropped();
  Log::SetCapacity(10);
  for (int i = 0; i < 25; ++i) Log::Info("line " + std::to_string(i));
  const auto& lines = Log::Lines();
  ASSERT_LE(lines.size(), 10u);
  ASSERT_FALSE(lines.empty());
  for (size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(lines[i], "line " + std::to_string(Log::Dropped() - before + i));
  EXPECT_EQ(lines.back(), "line 24");
  // Taken before the clear, which moves the kept lines into the dropped count: 20 dropped and 5
  // kept make 25 afterwards.
  const size_t end = Log::Dropped() + lines.size();
  Log::Clear();
  EXPECT_EQ(Log::Dropped(), end) << "a clear counts as dropped lines, so marks stay in order";
}

TEST_F(LogTest, ACapacityOfNothingKeepsNothingButStillEchoes) {
  Log::SetCapacity(0);
  Log::SetEcho(true);
  ::testing::internal::CaptureStderr();
  Log::Info("Guest arrived");
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "Guest arrived\n");
  EXPECT_TRUE(Log::Lines().empty());
  EXPECT_FALSE(Log::Contains("Guest arrived"));
}

}  // namespace
