/*
 * Answers the buttons on the space rabbit's two offer popups. Both classes play the touch sound
 * first, then pass the choice to the rabbit's single instance or, for a replay, to the ad manager.
 * The rabbit may be gone by then, so its pointer is tested before each call.
 */
#include "guests/UI_SpecialGuest_SpaceRabbit.h"

#include "core/SoundManager.h"
#include "guests/Guest_Special_Spacerabbit.h"
#include "platform/popup.h"
#include "platform/runtime.h"
#include "playerdata/Json_Achievement_Quest.h"
#include "playerdata/Json_Daily_Quest.h"
#include "services/ADManager.h"

namespace {
constexpr int kSoundTouch = 0;
void Touch() { SoundManager::Play(kSoundTouch); }
Guest_Special_Spacerabbit* Rabbit() { return Guest_Special_Spacerabbit::instance; }
void Hide(const char* popup) { plat::Runtime::Current().popups().Hide(popup); }
}  // namespace

void UI_SpecialGuest_SpaceRabbit::Special_Minigame() {
  Touch();
  // The quiz counts towards the achievement and the daily quest as it is accepted, whatever its
  // result, and even if the rabbit has gone.
  if (Json_Achievement_Quest::instance) Json_Achievement_Quest::instance->Count_Achievement(kAchievementMinigame, 1);
  if (Json_Daily_Quest::instance) Json_Daily_Quest::instance->Count_DailyQuest(kDailyMinigame, 1);
  // The offer goes first: the quiz it opens is a popup of its own.
  Hide(Guest_Special_Spacerabbit::kOfferPopup);
  if (Rabbit()) Rabbit()->Start_Minigame();
}

void UI_SpecialGuest_SpaceRabbit::Special_Cancle() {
  Touch();
  if (Rabbit()) Rabbit()->Cancle_Spacerabbit();
  Hide(Guest_Special_Spacerabbit::kOfferPopup);
}

void UI_SpecialGuest_SpaceRabbitToAd::Special_Minigame() {
  Touch();
  // The dispatcher starts the new turn and hides this offer itself.
  if (ADManager::instance) ADManager::instance->ViewAD(ADType::Special_SpaceRabbit);
}

void UI_SpecialGuest_SpaceRabbitToAd::Special_Cancle() {
  Touch();
  // Refusing the replay calls Return_Spacerabbit, while refusing the first offer calls
  // Cancle_Spacerabbit.
  if (Rabbit()) Rabbit()->Return_Spacerabbit();
  Hide(Guest_Special_Spacerabbit::kReplayPopup);
}
