/*
 * Keeps the payout label in step with the stored counter apples and passes the player's choice,
 * plain or doubled by video, to the code that pays.
 */
#include "screens/UI_Popup_CounterReward.h"

#include "core/ResourcesManager.h"
#include "platform/log.h"
#include "platform/popup.h"
#include "platform/runtime.h"
#include "playerdata/Json_UserData.h"
#include "screens/Screen_Feedback.h"

void UI_Popup_CounterReward::FixedUpdate() {
  auto* users = Json_UserData::instance;
  const int stored = users && users->UserData ? int(users->UserData->UserData_Counter_Apple) : 0;
  // shown_ starts at -1, so even a stored 0 is written once, as "+ 0". Without a label shown_
  // stays unchanged, and the next step tries again.
  if (stored == shown_ || !Counter_Apple || !Counter_Apple->label) return;
  shown_ = stored;
  Counter_Apple->label->text = "+ " + std::to_string(stored);
}

void UI_Popup_CounterReward::Get_CounterReward() {
  screen::Touch();
  // Held before the payout, so a second tap while the popup hides cannot ask for it again.
  Set_Buttons(false);
  auto* users = Json_UserData::instance;
  if (users && users->UserData)
    plat::Log::Info("Counter apples taken: " + std::to_string(int(users->UserData->UserData_Counter_Apple)));
  if (ResourcesManager::instance) ResourcesManager::instance->Get_CounterReward();
  plat::Runtime::Current().popups().Hide(kPopup);
}

void UI_Popup_CounterReward::Get_CounterReward_To_Ad() {
  screen::Touch();
  Ask_Video(ADType::CounterReward);
}
