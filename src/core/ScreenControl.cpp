/*
 * Turns swipes and direct jumps into a new room number, a camera slide and a state of the arrows.
 * Swipe_Direction decides whether a swipe counts, Room_Swipe picks the neighbouring room, and
 * Move_To records it and starts the slide. Room_Num changes at once, before the camera arrives, so
 * a second swipe during a slide starts from the target room. The direct jumps pass no gate and run
 * no tutorial check on arrival.
 */
#include "core/ScreenControl.h"

#include "core/GameManager.h"
#include "core/SoundManager.h"
#include "platform/popup.h"
#include "platform/runtime.h"
#include "platform/tween.h"
#include "playerdata/Json_Tutorial.h"
#include "progression/TutorialManager.h"

namespace {
constexpr float kRoomWidth = 10.8f;

// Looks at the first entry alone; an empty group counts as not undone, so it triggers no tutorial.
bool Undone(const List<Data_Tutorial>& group) { return !group.empty() && group.front()->Tutorial_Get == 0; }
}  // namespace

// The rooms lie side by side along x: water park at -21.6, hair room at -10.8, massage room at 0,
// rest room at 10.8. An unknown number gets the massage room's 0.
float ScreenControl::Room_X(int room) {
  switch (room) {
    case kRestRoom: return kRoomWidth;
    case kHairRoom: return -kRoomWidth;
    case kWaterPark: return -2 * kRoomWidth;
    default: return 0;
  }
}

void ScreenControl::Swipe_Direction(const std::string& dir) {
  auto& rt = plat::Runtime::Current();
  auto* gm = GameManager::instance;
  bool initialised = gm && gm->isGameInitialize;
  if (!rt.popups().IsAnyVisible() && gm && !gm->Select_Guest && initialised && !gm->isStory && !gm->isTutorial) {
    Accept_Swipe(dir);
    return;
  }
  auto* tutorial = TutorialManager::instance;
  // Before the game is initialised, the tutorial can allow a swipe through this flag. It is
  // cleared afterwards, so the next swipe is refused until the flag is set again.
  if (!initialised && tutorial && tutorial->Tutorial_ScreenMove) {
    Accept_Swipe(dir);
    tutorial->Tutorial_ScreenMove = false;
  }
}

void ScreenControl::Accept_Swipe(const std::string& dir) {
  SoundManager::Play(SoundManager::ScreenMove);
  SwipeDirection = dir;
  Room_Swipe();
}

void ScreenControl::Room_Swipe() {
  // "E" steps towards smaller x, from rest room to massage room to hair room to water park, and
  // "W" steps back. At either end the default case leaves room and arrows as they are.
  if (SwipeDirection == "E") {
    switch (Room_Num) {
      case kMassageRoom:
        Move_To(kHairRoom, kSwipeSeconds, Arrival::Nothing);
        Set_Arrows(Cheat_Pool, true);
        break;
      case kRestRoom:
        Move_To(kMassageRoom, kSwipeSeconds, Arrival::BackFromRestRoom);
        Set_Arrows(true, true);
        break;
      case kHairRoom:
        // The water park opens only with Cheat_Pool, and the left arrow shown on swiping into the
        // hair room follows the same flag.
        if (!Cheat_Pool) break;
        Move_To(kWaterPark, kSwipeSeconds, Arrival::Nothing);
        Set_Arrows(false, true);
        break;
      default: break;
    }
  } else if (SwipeDirection == "W") {
    switch (Room_Num) {
      case kWaterPark:
        Move_To(kHairRoom, kSwipeSeconds, Arrival::Nothing);
        Set_Arrows(Cheat_Pool, true);
        break;
      case kHairRoom:
        Move_To(kMassageRoom, kSwipeSeconds, Arrival::Nothing);
        Set_Arrows(true, true);
        break;
      case kMassageRoom:
        Move_To(kRestRoom, kSwipeSeconds, Arrival::RestRoom);
        Set_Arrows(true, false);
        break;
      default: break;
    }
  }
}

void ScreenControl::SwipeToMassage() {
  Move_To(kMassageRoom, kJumpSeconds, Arrival::Nothing);
  Set_Arrows(true, true);
}

void ScreenControl::SwipeToRestroom() {
  Move_To(kRestRoom, kJumpSeconds, Arrival::Nothing);
  Set_Arrows(true, false);
}

void ScreenControl::SwipeToHair() {
  Move_To(kHairRoom, kJumpSeconds, Arrival::Nothing);
  Set_Arrows(false, true);
}

void ScreenControl::Move_To(int room, double seconds, Arrival arrival) {
  Room_Num = room;
  // The room number is kept even without a camera, but then no slide starts and no arrival check
  // runs.
  if (!cam) return;
  auto& tweens = plat::Runtime::Current().tweens();
  // A move started during another replaces it, so the two never pull the camera apart.
  tweens.KillTarget(cam);
  plat::Vec3 to = cam->WorldPosition();
  to.x = Room_X(room);
  auto move = tweens.Move(cam, to, seconds);
  // The checks wait for the end of the slide, so a tutorial step starts once the camera has
  // reached the room.
  if (arrival == Arrival::RestRoom) move->OnComplete(Guard([this] { Check_Tutorial(); }));
  if (arrival == Arrival::BackFromRestRoom) move->OnComplete(Guard([this] { Check_Tutorial_Complete(); }));
}

void ScreenControl::Set_Arrows(bool left, bool right) {
  if (Left_Arrow) Left_Arrow->SetActive(left);
  if (Right_Arrow) Right_Arrow->SetActive(right);
}

void ScreenControl::Check_Tutorial() {
  auto* table = Json_Tutorial::instance;
  auto* tutorial = TutorialManager::instance;
  if (!table || !tutorial) return;
  // At most one step starts per arrival, and the employee step comes first: the rest step waits
  // until the employee group is no longer undone.
  if (Undone(table->Tutorial_EmployeeStaff))
    tutorial->Tutorial_Employee_Step2();
  else if (Undone(table->Tutorial_Rest))
    tutorial->Tutorial_Rest_Step2();
}

void ScreenControl::Check_Tutorial_Complete() {
  auto* table = Json_Tutorial::instance;
  auto* tutorial = TutorialManager::instance;
  // Nothing here marks the entry as done, so the dialogue shows again on later swipes back from
  // the rest room until Tutorial_Get changes.
  if (!table || !tutorial || !Undone(table->Tutorial_LearnSkill)) return;
  tutorial->Show_Tutorial(kTutorialSkillDialogue);
  if (tutorial->Tutorial_Alpha) tutorial->Tutorial_Alpha->SetActive(false);
}
