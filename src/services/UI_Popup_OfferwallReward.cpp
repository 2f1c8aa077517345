/*
 * Shows the amount PendingCredits gives and, on accept, has PayCredits read it afresh, so the
 * payment follows the store and not the label.
 */
#include "services/UI_Popup_OfferwallReward.h"

#include "core/SoundManager.h"
#include "platform/popup.h"
#include "platform/runtime.h"
#include "services/TapJoyOfferwall.h"

void UI_Popup_OfferwallReward::Show_Reward() {
  if (Text_RewardValue && Text_RewardValue->label)
    Text_RewardValue->label->text = std::to_string(TapJoyOfferwall::PendingCredits());
}

void UI_Popup_OfferwallReward::Reward_Accept() {
  SoundManager::Play(SoundManager::Touch);
  if (TapJoyOfferwall::instance) TapJoyOfferwall::instance->PayCredits();
  plat::Runtime::Current().popups().Hide(TapJoyOfferwall::kRewardPopup);
}
