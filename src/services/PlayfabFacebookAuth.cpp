#include "services/PlayfabFacebookAuth.h"

#include "platform/env.h"
#include "platform/popup.h"
#include "platform/runtime.h"

bool PlayfabFacebookAuth::Check_Internet() {
  if (plat::Env::Current().device.internetReachable) return true;
  plat::Runtime::Current().popups().Show("UI-Popup_NeedInternet");
  return false;
}
