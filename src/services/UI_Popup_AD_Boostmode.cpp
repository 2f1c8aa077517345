#include "services/UI_Popup_AD_Boostmode.h"

#include "core/GameManager.h"
#include "core/SoundManager.h"
#include "platform/popup.h"
#include "platform/runtime.h"
#include "services/ADManager.h"

namespace {
constexpr int kSoundButton = 0;
void ButtonSound() { SoundManager::Play(kSoundButton); }
}  // namespace

void UI_Popup_AD_Boostmode::Active_Cancle() {
  if (!Btn_Cancle) return;
  if (Btn_Cancle->scale.x > 0) fullScale_ = Btn_Cancle->scale;
  Btn_Cancle->scale = {0, 0, 0};
  StopCoroutine("ShowCancle");
  StartCoroutine(ShowCancleLater(), "ShowCancle");
}

plat::Co UI_Popup_AD_Boostmode::ShowCancleLater() {
  co_await plat::Wait(kCancleDelaySeconds);
  if (Btn_Cancle) Btn_Cancle->scale = fullScale_;
}

void UI_Popup_AD_Boostmode::Boostmode_ViewAd() {
  ButtonSound();
  // The dispatcher starts boost mode and hides this popup itself.
  if (ADManager::instance) ADManager::instance->ViewAD(ADType::BoostMode);
}

void UI_Popup_AD_Boostmode::Boostmode_Cancle() {
  // A button shrunk to nothing cannot be tapped by a person; nor by anyone else.
  if (!Btn_Cancle || Btn_Cancle->scale.x <= 0) return;
  ButtonSound();
  if (GameManager::instance) GameManager::instance->Off_Boostmode();
  plat::Runtime::Current().popups().Hide(kPopup);
}
