/*
 * Builds the frame-rate label on its own runtime, lets simulated time pass, and compares the text
 * and layout with exact values. The device's screen size has to be set before Make, since the
 * label is laid out from it.
 */
#include "core/FrameChecker.h"

#include <gtest/gtest.h>

#include "platform/env.h"
#include "platform/runtime.h"

namespace {

class FrameCheckerTest : public ::testing::Test {
 protected:
  void Make() {
    plat::GameObject* obj = rt.CreateObject("FrameCheck");
    obj->AddComponent<FrameChecker>();
    label = obj->Find("Text_FrameCheck");
    ASSERT_NE(label, nullptr);
  }
  std::string Line() const { return label->label->text.substr(0, label->label->text.find('\n')); }

  plat::Env env;
  plat::Runtime rt;
  plat::GameObject* label = nullptr;
};

TEST_F(FrameCheckerTest, TheWorstRateReadsZeroUntilTheFirstResetThenTheLowestRateSince) {
  Make();
  // 14.9 s and then 15.1 s in total stand on either side of the first reset at 15 s.
  rt.RunFor(14.9);
  EXPECT_EQ(Line(), "16.7ms (60.0) // worst : 0.0");
  rt.RunFor(0.2);
  EXPECT_EQ(Line(), "16.7ms (60.0) // worst : 60.0");
  EXPECT_EQ(label->label->text.substr(label->label->text.find('\n')), "\nWidth : 720 / Height : 1280\nBuild Name : ");
}

TEST_F(FrameCheckerTest, TheLabelIsAHundredthOfTheScreenHighPerTwoFontPoints) {
  env.device.screenHeight = 1920;
  Make();
  EXPECT_EQ(label->label->fontSize, 38);
  EXPECT_FLOAT_EQ(label->scale.y * 100, 76);
  EXPECT_FLOAT_EQ(label->scale.x * 100, 720);
  // Half the screen is 960, and half the label's height of 76 is 38, so the centre lies at 922 and
  // the label touches the top edge.
  EXPECT_FLOAT_EQ(label->position.y, 1920 / 2 - 38);
}

TEST_F(FrameCheckerTest, AStepOfATwentiethOfASecondConvergesToTwentyMilliseconds) {
  rt.timeScale = 1.2f;  // each fixed step then lasts 0.02 s of game time
  Make();
  rt.RunFor(3);
  EXPECT_EQ(Line().substr(0, 13), "20.0ms (50.0)");
}

}  // namespace
