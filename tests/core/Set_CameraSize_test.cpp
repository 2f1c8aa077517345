/*
 * Builds a camera with a known size of 5 and checks what Set_CameraSize makes of it on different
 * screens. The component notes the screen when it is created but changes the camera only when
 * Set_OrthographicSize is called. On a bad screen size or without a camera it logs a message and
 * leaves the size alone.
 */
#include "core/Set_CameraSize.h"

#include <gtest/gtest.h>

#include "platform/env.h"
#include "platform/log.h"
#include "platform/runtime.h"

namespace {

class SetCameraSizeTest : public ::testing::Test {
 protected:
  Set_CameraSize* Make(int width, int height) {
    // Set before the component is added, which is when it reads the screen.
    env.device.screenWidth = width;
    env.device.screenHeight = height;
    plat::BuildScope scope(rt);
    plat::GameObject* obj = rt.CreateObject("Main Camera");
    camera = obj->AddComponent<plat::Camera>();
    camera->orthographicSize = 5;
    auto* fit = obj->AddComponent<Set_CameraSize>();
    fit->cam = camera;
    return fit;
  }

  plat::Env env;
  plat::Runtime rt;
  plat::Camera* camera = nullptr;
};

TEST_F(SetCameraSizeTest, TheSizeFollowsTheScreenOnRequestOnly) {
  struct Case {
    int width, height;
    float size;
  };
  // Below 1080 the width alone decides: up to 720 gives 6.4, and 721 to 1079 gives 6.8 even at a
  // height of 3200. From 1080 on the height decides, with 6.4 up to 2560, 6.8 up to 2960 and 7.0
  // above.
  const Case cases[] = {
      {721, 1280, 6.8f},  {1079, 3200, 6.8f}, {720, 1280, 6.4f},  {360, 3000, 6.4f},  {1080, 2560, 6.4f},
      {1080, 1920, 6.4f}, {1080, 2561, 6.8f}, {1440, 2960, 6.8f}, {1080, 2961, 7.0f}, {1440, 3200, 7.0f},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Set_CameraSize::Size_For(c.width, c.height), c.size) << c.width << " x " << c.height;
    Set_CameraSize* fit = Make(c.width, c.height);
    rt.RunFor(0.1);
    EXPECT_FLOAT_EQ(camera->orthographicSize, 5) << "created, not yet asked";
    fit->Set_OrthographicSize();
    EXPECT_FLOAT_EQ(camera->orthographicSize, c.size) << c.width << " x " << c.height;
    rt.Destroy(fit->gameObject());
  }
}

// Reading the screen again at the call would see a width of 720 and give 6.4; the 7.0 belongs to
// the 1080 x 3200 of creation.
TEST_F(SetCameraSizeTest, TheScreenIsTheOneSeenWhenTheComponentWasCreated) {
  Set_CameraSize* fit = Make(1080, 3200);
  env.device.screenWidth = 720;
  fit->Set_OrthographicSize();
  EXPECT_FLOAT_EQ(camera->orthographicSize, 7.0f);
}

TEST_F(SetCameraSizeTest, AnUnusableScreenOrAMissingCameraKeepsTheSizeAndSaysSo) {
  plat::Log::Clear();
  Make(1080, -1)->Set_OrthographicSize();
  EXPECT_FLOAT_EQ(camera->orthographicSize, 5);
  EXPECT_TRUE(plat::Log::Contains("Set_CameraSize: unusable screen size width : 1080 / height : -1"));
  // Make also points the camera member at the new camera, so the last size check reads this one,
  // which the component no longer holds.
  Set_CameraSize* fit = Make(1080, 1920);
  fit->cam = nullptr;
  fit->Set_OrthographicSize();
  EXPECT_FLOAT_EQ(camera->orthographicSize, 5);
  EXPECT_TRUE(plat::Log::Contains("Set_CameraSize: no camera to size"));
}

}  // namespace
