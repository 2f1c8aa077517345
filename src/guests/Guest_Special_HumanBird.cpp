/*
 * Brings in a visitor that waits to be tapped and can then make an offer. The first story is told
 * until it has been heard; after that a tap tells the loop story, and only the end of that one
 * opens the offer. Start_Promote switches to the active pose, and Exit_Special_Guest walks it out
 * and starts a cooldown held by GameManager.
 */
#include "guests/Guest_Special_HumanBird.h"

#include "core/GameManager.h"
#include "guests/UI_SpecialGuest_Offer.h"
#include "platform/log.h"

void Guest_Special_HumanBird::Invite_Special_Guest() {
  leaving_ = false;
  Count(+1);
  Set_Collider(false);
  Sort("Room_Waiting", 0);
  Face_Room(false);
  AnimChange(0);
  PathManager* paths = Paths();
  Walk(paths ? &paths->List_Special_Path_Humanbird : nullptr, 0, [this] { Ready_Special_Guest(); });
}

void Guest_Special_HumanBird::AnimChange(int value) {
  if (body) body->SetBool("Active", value != 0);
}

void Guest_Special_HumanBird::Ready_Special_Guest() {
  Enter_Sound();
  Sort("Room_Main", 1);
  Face_Room(true);
  Set_Collider(true);
  Show_Point(true);
}

void Guest_Special_HumanBird::On_Tap() {
  auto* stories = Json_Special_Story::instance;
  if (!stories) return;
  Tell_Story(Story_Heard(stories->List_Special_Humanbird_Story) ? stories->List_Special_Humanbird_Loop
                                                                : stories->List_Special_Humanbird_Story);
}

void Guest_Special_HumanBird::After_Story(int id) {
  // The first story ends without an offer, so another tap is needed. The other two checks keep the
  // offer from opening for a visitor that has gone or is going while the story is read.
  if (id == kLoopStory && gameObject()->activeSelf() && !leaving_) Popup_Special_Promote();
}

void Guest_Special_HumanBird::Popup_Special_Promote() { Show_Offer(*this); }

void Guest_Special_HumanBird::Start_Promote() {
  Show_Point(false);
  AnimChange(1);
}

void Guest_Special_HumanBird::Exit_Special_Guest() {
  // Skips a visitor that is already leaving or not in the shop, so the count falls once per visit
  // and the cooldown is not restarted.
  if (leaving_ || !gameObject()->activeSelf()) return;
  leaving_ = true;
  Count(-1);
  if (GameManager::instance) GameManager::instance->HumanbirdCoolTime = kCoolSeconds;
  AnimChange(0);
  PathManager* paths = Paths();
  Walk_Out(paths ? &paths->List_Special_Path_Humanbird : nullptr, 1, 2);
  plat::Log::Info("Human bird leaves");
}
