#include "screens/UI_Popup_Reward.h"

#include "platform/runtime.h"

void UI_Popup_Reward::Set_Buttons(bool interactable) {
  for (plat::GameObject* button : {Btn_Reward, Btn_ADReward})
    if (button && button->button) button->button->interactable = interactable;
}

void UI_Popup_Reward::Ask_Video(ADType placement, std::function<void()> grant) {
  Set_Buttons(false);
  if (ADManager::instance) ADManager::instance->ViewAD(placement, std::move(grant));
  // A paid video closes the popup, and a closed popup's call does nothing.
  plat::Runtime::Current().Schedule(0, Guard([this] { Set_Buttons(true); }));
}
