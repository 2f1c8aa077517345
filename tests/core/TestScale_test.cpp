/*
 * Runs a repeating squeeze animation through simulated time and samples the object's scale at
 * chosen moments. The moments are sums of the component's own delay, squeeze and release
 * constants, so they move along when those are retuned. A key press is followed by a step, in
 * which the component reacts to it.
 */
#include "core/TestScale.h"

#include <gtest/gtest.h>

#include "platform/env.h"
#include "platform/runtime.h"

namespace {

class TestScaleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    obj = rt.CreateObject("Boost");
    pulse = obj->AddComponent<TestScale>();
    rt.Step();
  }
  // The first squeeze ends this long after the pulse starts.
  static constexpr double kSqueezed = TestScale::kStartDelay + TestScale::kSqueezeSeconds;

  plat::Env env;
  plat::Runtime rt;
  plat::GameObject* obj = nullptr;
  TestScale* pulse = nullptr;
};

TEST_F(TestScaleTest, ThePulseWaitsOnceThenSqueezesAndSpringsBackWithoutEnd) {
  rt.RunFor(TestScale::kStartDelay - 0.05);
  EXPECT_FLOAT_EQ(obj->scale.x, 1);
  // Together with the run above this adds up to kSqueezed - 0.03 seconds, just short of the
  // deepest point, hence the tolerance around 0.8 and 0.9.
  rt.RunFor(kSqueezed - TestScale::kStartDelay + 0.02);
  EXPECT_NEAR(obj->scale.x, 0.8, 0.02);
  EXPECT_NEAR(obj->scale.y, 0.9, 0.02);
  rt.RunFor(TestScale::kReleaseSeconds);
  EXPECT_NEAR(obj->scale.x, 1, 0.02);
  // The next round squeezes again straight away: the start wait is not repeated.
  rt.RunFor(TestScale::kSqueezeSeconds);
  EXPECT_NEAR(obj->scale.x, 0.8, 0.03);
  EXPECT_TRUE(pulse->Active_Boost && pulse->Active_Boost->IsActive());
}

TEST_F(TestScaleTest, SpaceStopsThePulseAndAStartsItAfresh) {
  rt.RunFor(kSqueezed);
  rt.PressKey(plat::Key::Space);
  rt.Step();
  EXPECT_EQ(pulse->Active_Boost, nullptr);
  const float held = obj->scale.x;
  rt.RunFor(1.0);
  EXPECT_FLOAT_EQ(obj->scale.x, held);

  // Stopping leaves the scale wherever it was, so the test restores it by hand before the restart.
  obj->scale = {1, 1, 1};
  rt.PressKey(plat::Key::A);
  rt.Step();
  ASSERT_NE(pulse->Active_Boost, nullptr);
  rt.RunFor(TestScale::kStartDelay - 0.05);
  EXPECT_FLOAT_EQ(obj->scale.x, 1) << "a restart waits again";
  // Half of the squeeze from 1 to 0.8 gives 0.9.
  rt.RunFor(0.05 + TestScale::kSqueezeSeconds / 2);
  EXPECT_NEAR(obj->scale.x, 0.9, 0.02);
}

}  // namespace
