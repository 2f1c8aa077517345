/*
 * Checks how the canvas and the camera adapt to the screen. The first tests build a bare canvas
 * for a given screen size and read its scaler or the log; the last one boots the shop on the tall
 * screen and looks at the real HUD and camera. The device size has to be set before the objects
 * are built, since the canvas is fitted while it starts.
 */
#include "core/UI_CanvasScaler.h"

#include <gtest/gtest.h>

#include "core/Set_CameraSize.h"
#include "core/UI_ResourceSort.h"
#include "platform/canvas_scaler.h"
#include "platform/env.h"
#include "platform/log.h"
#include "platform/runtime.h"
#include "support/GameFixture.h"

namespace {

class UICanvasScalerTest : public ::testing::Test {
 protected:
  // Returns null when no scaler was asked for, so such a caller reads the log instead. The scaler
  // starts at 0.7, which tells an untouched one from one set to 0.
  plat::CanvasScaler* Make(int width, int height, bool withScaler = true) {
    env.device.screenWidth = width;
    env.device.screenHeight = height;
    plat::BuildScope scope(rt);
    plat::GameObject* obj = rt.CreateObject("HUD");
    plat::CanvasScaler* scaler = nullptr;
    if (withScaler) {
      scaler = obj->AddComponent<plat::CanvasScaler>();
      scaler->matchWidthOrHeight = 0.7f;
    }
    obj->AddComponent<UI_CanvasScaler>();
    return scaler;
  }

  plat::Env env;
  plat::Runtime rt;
};

TEST_F(UICanvasScalerTest, OnlyTheOneScreenSizeMatchesTheWidth) {
  struct Case {
    int width, height;
    float match;
  };
  // The sizes next to the match differ by a single pixel, and one swaps width and height, so a
  // comparison by range or by aspect ratio would fail.
  for (Case c : {Case{1080, 2636, 0.0f}, Case{1080, 2635, 0.7f}, Case{1080, 2637, 0.7f}, Case{1081, 2636, 0.7f},
                 Case{2636, 1080, 0.7f}, Case{720, 1280, 0.7f}}) {
    EXPECT_FLOAT_EQ(Make(c.width, c.height)->matchWidthOrHeight, c.match) << c.width << " x " << c.height;
  }
}

TEST_F(UICanvasScalerTest, ACanvasWithoutAScalerIsReportedOnTheMatchingScreen) {
  plat::Log::Clear();
  // On any other screen the missing scaler is not needed and nothing is logged. This case runs
  // first because the log is cleared only once.
  Make(720, 1280, false);
  EXPECT_FALSE(plat::Log::Contains("UI_CanvasScaler"));
  Make(1080, 2636, false);
  EXPECT_TRUE(plat::Log::Contains("UI_CanvasScaler: HUD has no canvas scaler"));
}

using ScreenFittingInTheShop = GameFixture;

TEST_F(ScreenFittingInTheShop, TheHudAndTheCameraFitTheTallScreen) {
  env.device.screenWidth = 1080;
  env.device.screenHeight = 2636;
  ASSERT_TRUE(BootToMain());
  plat::GameObject* hud = rt.FindActive("HUD");
  ASSERT_NE(hud, nullptr);
  ASSERT_NE(hud->GetComponent<plat::CanvasScaler>(), nullptr);
  EXPECT_FLOAT_EQ(hud->GetComponent<plat::CanvasScaler>()->matchWidthOrHeight, 0);

  plat::GameObject* cam = rt.FindActive("Main Camera");
  ASSERT_NE(cam, nullptr);
  auto* fit = cam->GetComponent<Set_CameraSize>();
  ASSERT_NE(fit, nullptr);
  EXPECT_FLOAT_EQ(cam->GetComponent<plat::Camera>()->orthographicSize, 6.4f) << "nothing sizes it at start";
  // The HUD fits itself during the boot, but the camera stays at 6.4 until this call.
  fit->Set_OrthographicSize();
  EXPECT_FLOAT_EQ(plat::Camera::Main()->orthographicSize, 6.8f);

  ASSERT_NE(UI_ResourceSort::instance, nullptr);
  UI_ResourceSort::instance->Sort(7);
  EXPECT_EQ(hud->sortingOrder, 7);
}

}  // namespace
