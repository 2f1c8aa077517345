/*
 * Starts a timer when the screen appears and hides the popup once it ends.
 */
#include "services/UI_TempAD.h"

#include "platform/popup.h"
#include "platform/runtime.h"

void UI_TempAD::Start() { StartCoroutine(Hide_Later()); }

plat::Co UI_TempAD::Hide_Later() {
  co_await plat::Wait(kShownSeconds);
  plat::Runtime::Current().popups().Hide(kPopup);
}
