#include "core/UIManager.h"

#include <gtest/gtest.h>

#include "core/GameManager.h"
#include "core/ScreenControl.h"
#include "platform/popup.h"
#include "playerdata/Json_Achievement_Quest.h"
#include "screens/UI_Facility.h"
#include "screens/UI_Staff.h"
#include "support/GameFixture.h"

namespace {

TEST(UIManagerTabs, EachRoomOpensItsOwnTab) {
  struct Case {
    int room, facility, staff;
  };
  for (Case c : {Case{ScreenControl::kMassageRoom, UI_Facility::kMassageObjects, UI_Staff::kMassageStaff},
                 Case{ScreenControl::kRestRoom, UI_Facility::kRestObjects, UI_Staff::kBusinessStaff},
                 Case{ScreenControl::kHairRoom, UI_Facility::kHairObjects, UI_Staff::kHairStaff},
                 Case{ScreenControl::kWaterPark, -1, -1}}) {
    EXPECT_EQ(UIManager::Facility_Tab(c.room), c.facility) << c.room;
    EXPECT_EQ(UIManager::Staff_Tab(c.room), c.staff) << c.room;
  }
}

class UIManagerTest : public GameFixture {
 protected:
  UIManager* ui() const { return UIManager::instance; }
};

TEST_F(UIManagerTest, BeforeStartUpHasFinishedTheMenuButtonOpensNothing) {
  ASSERT_TRUE(BootIntoTutorial());
  ASSERT_FALSE(GameManager::instance->isGameInitialize);
  rt.popups().Register("UI-Popup_Menu", [](plat::GameObject&) {});
  ASSERT_TRUE(player.Tap("Btn_Menu"));
  EXPECT_FALSE(rt.popups().IsVisible("UI-Popup_Menu"));
  GameManager::instance->isGameInitialize = true;
  ASSERT_TRUE(player.Tap("Btn_Menu"));
  EXPECT_TRUE(rt.popups().IsVisible("UI-Popup_Menu"));
}

TEST_F(UIManagerTest, InTheWaterParkTheFacilityAndStaffButtonsOnlySayItIsComing) {
  ASSERT_TRUE(BootReturningPlayer());
  ScreenControl::instance->Room_Num = ScreenControl::kWaterPark;
  rt.popups().Register("UI-Popup_Staff", [](plat::GameObject&) {});
  ui()->UI_Popup_Staff();
  EXPECT_FALSE(rt.popups().IsVisible("UI-Popup_Staff"));
  EXPECT_TRUE(GameManager::instance->Canvas_SystemMessage->activeSelf());
  EXPECT_EQ(GameManager::instance->SystemMessage->Find("Text_Message")->label->text, "Waterpark Developed Scheduled");
}

TEST_F(UIManagerTest, TheStaffButtonInTheRestRoomOpensTheBusinessStaffTab) {
  ASSERT_TRUE(BootReturningPlayer());
  rt.popups().Register("UI-Popup_Staff", [](plat::GameObject& root) { root.AddComponent<UI_Staff>(); });
  ScreenControl::instance->SwipeToRestroom();
  ui()->UI_Popup_Staff();
  ASSERT_NE(UI_Staff::instance, nullptr);
  EXPECT_EQ(UI_Staff::instance->Cur_Menu, UI_Staff::kBusinessStaff);
}

TEST_F(UIManagerTest, TheMenuPointFollowsAFinishedAchievementWhateverWasJustSet) {
  ASSERT_TRUE(BootReturningPlayer());
  RunFor(0.1);
  ASSERT_FALSE(ui()->Menu_Point->activeSelf());
  Json_Achievement_Quest::instance->isComplete = true;
  ui()->UI_Menu_Point(false);
  RunFor(0.05);
  EXPECT_TRUE(ui()->Menu_Point->activeSelf());
  Json_Achievement_Quest::instance->isComplete = false;
  ui()->UI_Dictionary_Point(true);
  RunFor(0.05);
  EXPECT_TRUE(ui()->Menu_Point->activeSelf());
}

}  // namespace
