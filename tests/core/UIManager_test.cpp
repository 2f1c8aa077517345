/*
 * Checks what the main screen's buttons open, when the menu's point shows, and how a picture of
 * the shop is captured and shared. Most tests boot the game through the fixture and register a
 * small popup builder in place of the full popup, so that its visibility shows the outcome. The
 * capture tests add a cache directory of their own and control the source of the screen image. A
 * capture runs over simulated time: first block and frame, then the file, then the share.
 */
#include "core/UIManager.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/GameManager.h"
#include "core/ScreenControl.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/popup.h"
#include "platform/screen_capture.h"
#include "platform/share_standin.h"
#include "playerdata/Json_Achievement_Quest.h"
#include "screens/UI_Facility.h"
#include "screens/UI_Staff.h"
#include "support/GameFixture.h"

namespace {

TEST(UIManagerTabs, EachRoomOpensItsOwnTab) {
  struct Case {
    int room, facility, staff;
  };
  // The rest room leads to the business staff, and -1 says that a room has no tab, so it must not
  // be used as an index.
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
  // Raising the flag by hand, with the tutorial still unfinished, shows that the flag alone holds
  // the button back.
  GameManager::instance->isGameInitialize = true;
  ASSERT_TRUE(player.Tap("Btn_Menu"));
  EXPECT_TRUE(rt.popups().IsVisible("UI-Popup_Menu"));
}

TEST_F(UIManagerTest, InTheWaterParkTheFacilityAndStaffButtonsOnlySayItIsComing) {
  ASSERT_TRUE(BootReturningPlayer());
  ScreenControl::instance->Room_Num = ScreenControl::kWaterPark;
  // The popup is registered so that its absence below means the button refused, not that the name
  // was unknown.
  rt.popups().Register("UI-Popup_Staff", [](plat::GameObject&) {});
  ui()->UI_Popup_Staff();
  EXPECT_FALSE(rt.popups().IsVisible("UI-Popup_Staff"));
  EXPECT_TRUE(GameManager::instance->Canvas_SystemMessage->activeSelf());
  EXPECT_EQ(GameManager::instance->SystemMessage->Find("Text_Message")->label->text, "Waterpark Developed Scheduled");
}

TEST_F(UIManagerTest, TheStaffButtonInTheRestRoomOpensTheBusinessStaffTab) {
  ASSERT_TRUE(BootReturningPlayer());
  // The builder adds only the staff component, which is enough to give UI_Staff an instance whose
  // tab can be read.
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
  // The call asks for the point to be off, yet the finished achievement brings it back within the
  // next frames. A caller cannot hide it while isComplete is set.
  ui()->UI_Menu_Point(false);
  RunFor(0.05);
  EXPECT_TRUE(ui()->Menu_Point->activeSelf());
  Json_Achievement_Quest::instance->isComplete = false;
  ui()->UI_Dictionary_Point(true);
  RunFor(0.05);
  EXPECT_TRUE(ui()->Menu_Point->activeSelf());
}

class UIManagerCaptureTest : public UIManagerTest {
 protected:
  void SetUp() override {
    // Each test gets a directory named after itself, emptied first in case an aborted run left
    // files behind. The path is set before the test boots the game.
    cache = std::filesystem::temp_directory_path() /
            ("uimanager_capture_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(cache);
    env.device.temporaryCachePath = cache;
  }
  void TearDown() override {
    // The source is set through a static call and would outlive this test, so it is cleared for
    // the next one.
    plat::ScreenCapture::SetSource({});
    std::filesystem::remove_all(cache);
  }
  std::filesystem::path cache;
};

TEST_F(UIManagerCaptureTest, TheSharedPictureCarriesItsSubjectAndSentenceBesideIt) {
  ASSERT_TRUE(BootReturningPlayer());
  // A picture of 4 by 2 pixels at three bytes each: 4 * 2 * 3 = 24.
  plat::ScreenCapture::SetSource([] { return std::optional(plat::ScreenImage{4, 2, std::vector<uint8_t>(24, 90)}); });
  plat::Log::Clear();
  ui()->UI_Capture();
  // One second in, the picture is written but the frame and the block are still up; after 2.5
  // seconds in all, both are gone and the share has happened.
  RunFor(1.0);
  EXPECT_TRUE(ui()->CaptureCanvas->activeSelf());
  EXPECT_TRUE(rt.popups().Get("UI-Popup_Block") != nullptr);
  EXPECT_TRUE(rt.popups().IsAnyVisible()) << "taps are kept away while the capture runs";
  EXPECT_TRUE(std::filesystem::exists(cache / "shared img.png"));
  EXPECT_FALSE(std::filesystem::exists(cache / "outbox")) << "shared only once the frame is gone";
  RunFor(1.5);
  EXPECT_FALSE(ui()->CaptureCanvas->activeSelf());
  EXPECT_FALSE(rt.popups().IsAnyVisible());
  EXPECT_EQ(plat::ReadFile(plat::ShareStandin::TextOf(cache / "outbox", 1)).value_or(""),
            "Subject goes here\n나의 가게가 멋지죠?\n");
  EXPECT_TRUE(plat::Log::Contains("Share result: Completed, selected app: outbox"));
}

// Headless after a window run: the capture of that run is still in the cache, and must not go out as this one.
TEST_F(UIManagerCaptureTest, WithoutAScreenToReadNothingIsSharedNotEvenAnEarlierPicture) {
  ASSERT_TRUE(BootReturningPlayer());
  std::filesystem::create_directories(cache);
  // The old picture has the very name that a capture writes, so finding the file cannot count as
  // proof that the capture worked.
  ASSERT_TRUE(plat::WriteFileAtomic(cache / "shared img.png", "an earlier window's capture"));
  plat::Log::Clear();
  ui()->UI_Capture();
  // This is as long as the successful run takes in total, so a missing outbox is not just a matter
  // of looking too early.
  RunFor(2.5);
  EXPECT_FALSE(std::filesystem::exists(cache / "outbox"));
  EXPECT_TRUE(plat::Log::Contains("UI_Capture: the screenshot could not be written"));
  EXPECT_FALSE(plat::Log::Contains("Share result:")) << "a failed capture opens no share sheet";
  EXPECT_FALSE(rt.popups().IsAnyVisible()) << "the capture's block is lifted";
}

}  // namespace
