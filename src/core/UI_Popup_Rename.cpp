/*
 * Holds the cancel button at scale zero until a delayed, zero-length tween snaps it to full size,
 * and leads on to the shop-name popup or back.
 */
#include "core/UI_Popup_Rename.h"

#include "core/SoundManager.h"
#include "core/UI_Option.h"
#include "platform/popup.h"
#include "platform/runtime.h"
#include "platform/tween.h"

namespace {
void Touch() { SoundManager::Play(SoundManager::Touch); }
}  // namespace

void UI_Popup_Rename::Active_Cancle() {
  if (!Btn_Cancle) return;
  Btn_Cancle->scale = {0, 0, 0};
  plat::Runtime::Current().tweens().Scale(Btn_Cancle, {1, 1, 1}, 0)->SetDelay(kCancelDelaySeconds);
}

void UI_Popup_Rename::Rename_ViewAd() {
  Touch();
  auto& popups = plat::Runtime::Current().popups();
  // Nothing is hidden until the name popup is up, so a failed Show keeps both popups.
  if (!popups.Show("UI-Popup_StoreName")) return;
  popups.Hide(UI_Option::kPopup);
  popups.Hide(kPopup);
}

void UI_Popup_Rename::Rename_Cancle() {
  Touch();
  plat::Runtime::Current().popups().Hide(kPopup);
}
