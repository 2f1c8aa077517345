/*
 * Swipes through the rooms and checks the room number, the camera, the arrows, the sound and the
 * tutorial cues. Swipe_Direction is the guarded way in: popups, a selected guest, a story or the
 * tutorial can stop it. Room_Swipe and the direct jumps are called on their own where those guards
 * are not the subject. The room number changes as a move starts, while the camera and the cues
 * come later, so most checks wait half a second.
 */
#include "core/ScreenControl.h"

#include <gtest/gtest.h>

#include "core/GameManager.h"
#include "core/SoundManager.h"
#include "platform/popup.h"
#include "playerdata/Json_Tutorial.h"
#include "progression/TutorialManager.h"
#include "support/GameFixture.h"

namespace {

class ScreenControlTest : public GameFixture {
 protected:
  // Looked up on every call, because each test picks its own way to boot and no instance could be
  // kept before that.
  ScreenControl* screen() const { return ScreenControl::instance; }
  float CameraX() const { return screen()->cam->position.x; }
  bool Left() const { return screen()->Left_Arrow->activeSelf(); }
  bool Right() const { return screen()->Right_Arrow->activeSelf(); }
  int SwipeSounds() const {
    int n = 0;
    for (auto* s : SoundManager::instance->Effects) n += s->isPlaying();
    return n;
  }
  void Swipe(const std::string& dir) {
    screen()->Swipe_Direction(dir);
    // Longer than the camera's move, so it stands still at its room when the checks run.
    RunFor(0.5);
  }
};

TEST_F(ScreenControlTest, SwipesWalkTheRoomsAndTheArrowsShowWhatLiesBeyond) {
  ASSERT_TRUE(BootReturningPlayer());
  struct Step {
    const char* dir;
    int room;
    float x;
    bool left, right;
  };
  // Each step starts where the last one ended. The rooms lie 10.8 apart: the rest room (1) at
  // 10.8, the starting room (0) at 0 and the hair room (2) at -10.8. N, S and the unknown X go
  // nowhere, yet they are recorded as the last direction.
  const Step steps[] = {
      {"W", 1, 10.8f, true, false},  {"W", 1, 10.8f, true, false},  // nothing right of the rest room
      {"E", 0, 0.0f, true, true},    {"E", 2, -10.8f, false, true},
      {"E", 2, -10.8f, false, true},  // the water park is locked
      {"N", 2, -10.8f, false, true}, {"S", 2, -10.8f, false, true},
      {"X", 2, -10.8f, false, true}, {"W", 0, 0.0f, true, true},
  };
  for (const Step& s : steps) {
    Swipe(s.dir);
    EXPECT_EQ(screen()->Room_Num, s.room) << s.dir;
    EXPECT_NEAR(CameraX(), s.x, 1e-4) << s.dir;
    EXPECT_EQ(Left(), s.left) << s.dir;
    EXPECT_EQ(Right(), s.right) << s.dir;
    EXPECT_EQ(screen()->SwipeDirection, s.dir);
  }
}

TEST_F(ScreenControlTest, TheRoomChangesAtTheStartOfTheMoveAndTheSoundPlaysEvenWithoutARoom) {
  ASSERT_TRUE(BootReturningPlayer());
  Swipe("W");
  // Lets the sound of the first swipe end, so the one counted next must come from the swipe that
  // finds no room.
  RunFor(3);
  ASSERT_EQ(SwipeSounds(), 0);
  screen()->Swipe_Direction("W");  // nothing lies right of the rest room
  EXPECT_EQ(SwipeSounds(), 1);
  screen()->Swipe_Direction("E");
  EXPECT_EQ(screen()->Room_Num, 0);
  EXPECT_GT(CameraX(), 5.0f) << "the camera is still on its way";
}

TEST_F(ScreenControlTest, TheWaterParkOpensOnlyOnceUnlocked) {
  ASSERT_TRUE(BootReturningPlayer());
  // Unlocking adds room 3 at -21.6 as the new left end. It also turns on the left arrow of the
  // hair room, which is hidden while the park is locked.
  screen()->Cheat_Pool = true;
  Swipe("E");
  EXPECT_TRUE(Left()) << "the hair room shows the way on once the water park is open";
  Swipe("E");
  EXPECT_EQ(screen()->Room_Num, 3);
  EXPECT_NEAR(CameraX(), -21.6f, 1e-4);
  EXPECT_FALSE(Left());
  Swipe("E");
  EXPECT_EQ(screen()->Room_Num, 3);
  Swipe("W");
  EXPECT_EQ(screen()->Room_Num, 2);
  EXPECT_TRUE(Left());
  // The screen is already in the hair room with its left arrow showing; the jump hides it although
  // the park is open.
  screen()->SwipeToHair();
  EXPECT_FALSE(Left()) << "the direct jump hides it all the same";
}

TEST_F(ScreenControlTest, NoSwipeWithAPopupASelectedGuestOrAStory) {
  ASSERT_TRUE(BootReturningPlayer());
  auto* gm = GameManager::instance;
  // The empty direction shows that a blocked swipe is dropped before it is recorded. This works
  // only while no swipe has succeeded yet, as one would leave its direction behind.
  auto tryIt = [&] {
    Swipe("W");
    EXPECT_EQ(screen()->Room_Num, 0);
    EXPECT_TRUE(screen()->SwipeDirection.empty());
  };
  rt.popups().Show("UI-Popup_GameExit");
  tryIt();
  rt.popups().Hide("UI-Popup_GameExit");
  // Any object will do as the selected guest, since only being set matters here.
  gm->Select_Guest = screen()->cam;
  tryIt();
  gm->Select_Guest = nullptr;
  gm->isStory = true;
  tryIt();
  gm->isStory = false;
  gm->isTutorial = true;
  tryIt();
  gm->isTutorial = false;
  // With every block lifted the same swipe works, so it was the blocks that stopped the others.
  Swipe("W");
  EXPECT_EQ(screen()->Room_Num, 1);
}

TEST_F(ScreenControlTest, DuringTheTutorialEachPermissionLetsExactlyOneSwipeThrough) {
  ASSERT_TRUE(BootIntoTutorial());
  ASSERT_FALSE(GameManager::instance->isGameInitialize);
  auto* tutorial = TutorialManager::instance;
  Swipe("W");
  EXPECT_EQ(screen()->Room_Num, 0);
  tutorial->Tutorial_ScreenMove = true;
  // N spends the permission without moving, so the W after it stays in room 0 until a new
  // permission is given.
  Swipe("N");  // used up though it moves nowhere
  EXPECT_FALSE(tutorial->Tutorial_ScreenMove);
  Swipe("W");
  EXPECT_EQ(screen()->Room_Num, 0);
  tutorial->Tutorial_ScreenMove = true;
  Swipe("W");
  EXPECT_EQ(screen()->Room_Num, 1);
  EXPECT_FALSE(tutorial->Tutorial_ScreenMove);
}

TEST_F(ScreenControlTest, TutorialCuesRunOnArrivalBySwipeNotByJump) {
  ASSERT_TRUE(BootIntoTutorial());
  auto* table = Json_Tutorial::instance;
  ASSERT_FALSE(Json_Tutorial::IsDone(table->Tutorial_EmployeeStaff));
  auto* tutorial = TutorialManager::instance;
  // Setting the direction by hand and calling Room_Swipe gets past the permission that
  // Swipe_Direction asks for during the tutorial.
  screen()->SwipeDirection = "W";
  screen()->Room_Swipe();
  EXPECT_FALSE(Logged("Tutorial_Employee_Step2")) << "only when the move completes";
  RunFor(0.5);
  EXPECT_TRUE(Logged("Tutorial_Employee_Step2"));

  // With the employee step done, the next arrival in the same room must run the rest room's cue
  // instead.
  table->Complete_Tutorial_EmployeeStaff();
  screen()->SwipeToMassage();
  RunFor(0.5);
  screen()->SwipeDirection = "W";
  screen()->Room_Swipe();
  RunFor(0.5);
  EXPECT_TRUE(Logged("Tutorial_Rest_Step2"));

  tutorial->Tutorial_Alpha->SetActive(true);
  // A jump to the massage room neither shows cue 130 nor hides the overlay. Arriving in that same
  // room by a swipe from the rest room does both.
  screen()->SwipeToMassage();
  RunFor(0.5);
  EXPECT_FALSE(Logged("Show_Tutorial 130"));
  EXPECT_TRUE(tutorial->Tutorial_Alpha->activeSelf());
  screen()->SwipeToRestroom();
  RunFor(0.5);
  screen()->SwipeDirection = "E";
  screen()->Room_Swipe();
  RunFor(0.5);
  EXPECT_TRUE(Logged("Show_Tutorial 130"));
  EXPECT_FALSE(tutorial->Tutorial_Alpha->activeSelf());
}

}  // namespace
