// The staff popup in the window: opened by a mouse click on the HUD's button,
// its pages switched by clicks on the tabs.
#include <gtest/gtest.h>

#include "platform/popup.h"
#include "screens/UI_Staff.h"
#include "window_harness.h"

using namespace plat;
using namespace snugwin;
using namespace snugtest;

namespace {

// Walks the popup through one chain of clicks, each starting from the page the last one left:
// massage, hair, business, closed. After each tab both the new page and the one just left are
// checked, so two pages showing at once would fail.
class WindowStaffTest : public WindowHarness {};

TEST_F(WindowStaffTest, AMouseClickOpensTheStaffPopupAndItsTabsSwitchPages) {
  GameOnDisk game(TempFile("game_staff"));
  WindowFrontEnd fe(game.rt, Windowed(450, 800));
  ASSERT_TRUE(fe.ok());
  ASSERT_TRUE(game.BootReturning());
  Settle(fe);
  // An ASSERT in a lambda leaves only the lambda, so after a failed click the test itself runs on
  // to the next check.
  auto click = [&](GameObject* obj) { ASSERT_TRUE(ClickObject(fe, obj)) << (obj ? obj->name : "nothing"); };
  click(game.rt.FindActive("Btn_Staff"));
  ASSERT_TRUE(game.rt.popups().IsVisible(UI_Staff::kPopup));
  // Stops here on null, since the lines below read the pages through this pointer.
  ASSERT_TRUE(UI_Staff::instance);
  EXPECT_TRUE(UI_Staff::instance->Menu_Massage->activeSelf()) << "opened in the massage room";

  click(UI_Staff::instance->Btn_Hair);
  EXPECT_TRUE(UI_Staff::instance->Menu_Hair->activeSelf());
  EXPECT_FALSE(UI_Staff::instance->Menu_Massage->activeSelf());
  click(UI_Staff::instance->Btn_Business);
  EXPECT_TRUE(UI_Staff::instance->Menu_Business->activeSelf());
  EXPECT_FALSE(UI_Staff::instance->Menu_Hair->activeSelf());

  click(game.rt.popups().Visible(UI_Staff::kPopup)->Find("Button_Close"));
  EXPECT_FALSE(game.rt.popups().IsVisible(UI_Staff::kPopup));
}

}  // namespace
