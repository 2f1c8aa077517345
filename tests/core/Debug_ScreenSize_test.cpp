/*
 * Checks a debug label that takes its text from the device's screen size once, at creation, and
 * the log line written when no label is set.
 */
#include "core/Debug_ScreenSize.h"

#include <gtest/gtest.h>

#include "platform/env.h"
#include "platform/log.h"
#include "platform/runtime.h"

namespace {

TEST(DebugScreenSize, TheLabelShowsTheScreenSeenWhenCreated) {
  plat::Env env;
  plat::Runtime rt;
  env.device.screenWidth = 1080;
  env.device.screenHeight = 2340;
  plat::GameObject* label = rt.CreateObject("Text_ScreenSize");
  label->label.emplace();
  {
    plat::BuildScope scope(rt);
    rt.CreateObject("Debug")->AddComponent<Debug_ScreenSize>()->content = label;
  }
  // The later width of 720 must not reach the label, which still reads 1080 after 0.1 s.
  env.device.screenWidth = 720;
  rt.RunFor(0.1);
  EXPECT_EQ(label->label->text, "width : 1080 / height : 2340");
  EXPECT_FALSE(label->label->localised);
}

TEST(DebugScreenSize, WithoutALabelItSaysSo) {
  plat::Env env;
  plat::Runtime rt;
  plat::Log::Clear();
  rt.CreateObject("Debug")->AddComponent<Debug_ScreenSize>();
  EXPECT_TRUE(plat::Log::Contains("Debug_ScreenSize: no label"));
}

}  // namespace
