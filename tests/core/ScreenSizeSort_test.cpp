/*
 * Creates an element on screens of many sizes and checks which of its stored points it moves to.
 * Fit_For makes the choice from width and height alone, and the component applies it while the
 * element is being created. Each size is therefore checked twice, once through the static function
 * and once by the position of a new element.
 */
#include "core/ScreenSizeSort.h"

#include <gtest/gtest.h>

#include "platform/env.h"
#include "platform/log.h"
#include "platform/runtime.h"

namespace {

using Fit = ScreenSizeSort::Fit;

class ScreenSizeSortTest : public ::testing::Test {
 protected:
  // An element at (1, 1) whose four points are all different, made on a screen of this size.
  plat::GameObject* Make(int width, int height) {
    // The screen has to be set before the component exists, because it is placed during creation.
    env.device.screenWidth = width;
    env.device.screenHeight = height;
    plat::BuildScope scope(rt);
    plat::GameObject* obj = rt.CreateObject("Sorted");
    obj->position = {1, 1, 5};
    auto* sort = obj->AddComponent<ScreenSizeSort>();
    // The points are filled in only after AddComponent, yet the element is in place when Make
    // returns. The placing therefore has to wait for the end of the build scope.
    sort->Dispose_X_800 = 8, sort->Dispose_Y_800 = -8;
    sort->Dispose_X_2560 = 25, sort->Dispose_Y_2560 = -25;
    sort->Dispose_X_2960 = 29, sort->Dispose_Y_2960 = -29;
    sort->Dispose_X_3200 = 32, sort->Dispose_Y_3200 = -32;
    sort->iPad_Dispose_X = 99, sort->iPad_Dispose_Y = -99;
    return obj;
  }

  plat::Env env;
  plat::Runtime rt;
};

struct Case {
  int width, height;
  Fit fit;
  plat::Vec3 at;
};

// The sizes sit on both sides of each limit. At width 1080 a height of 1920 takes the 2560 point,
// 1921 to 2299 the 2960 point and 2301 the 3200 point, while exactly 2300 keeps the element. A
// point sets z to 0, so a z of 5 shows that the element was not touched.
const Case kCases[] = {
    {1080, 1920, Fit::Point_2560, {25, -25, 0}}, {1440, 1280, Fit::Point_2560, {25, -25, 0}},
    {1080, 1921, Fit::Point_2960, {29, -29, 0}}, {1080, 2299, Fit::Point_2960, {29, -29, 0}},
    {1080, 2300, Fit::Keep, {1, 1, 5}},          {1080, 2301, Fit::Point_3200, {32, -32, 0}},
    {1440, 3200, Fit::Point_3200, {32, -32, 0}}, {721, 2960, Fit::Point_800, {8, -8, 0}},
    {800, 1280, Fit::Point_800, {8, -8, 0}},     {720, 1280, Fit::Point_2560, {25, -25, 0}},
    {480, 3000, Fit::Point_2560, {25, -25, 0}},  {801, 1280, Fit::Keep, {1, 1, 5}},
    {1079, 2400, Fit::Keep, {1, 1, 5}},
};

TEST_F(ScreenSizeSortTest, EachScreenSizeTakesItsPointWhenTheElementIsCreated) {
  for (const Case& c : kCases) {
    EXPECT_EQ(ScreenSizeSort::Fit_For(c.width, c.height), c.fit) << c.width << " x " << c.height;
    plat::GameObject* obj = Make(c.width, c.height);
    EXPECT_EQ(obj->position, c.at) << c.width << " x " << c.height;
    rt.Destroy(obj);
  }
}

TEST_F(ScreenSizeSortTest, AScreenWithoutASizeLeavesTheElementAndSaysSo) {
  plat::Log::Clear();
  plat::GameObject* obj = Make(0, 1280);
  // No point is taken when the width is 0, not even a default one.
  EXPECT_EQ(obj->position, (plat::Vec3{1, 1, 5}));
  EXPECT_TRUE(plat::Log::Contains("ScreenSizeSort: unusable screen size width : 0 / height : 1280"));
}

}  // namespace
