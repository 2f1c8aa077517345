/*
 * Shows the developer popup where the developer setting allows it, reports the opening to the
 * backend as a player event, and then hides the options popup.
 */
#include "core/CheatManager.h"

#include "core/UI_Option.h"
#include "platform/env.h"
#include "platform/log.h"
#include "platform/popup.h"
#include "platform/runtime.h"
#include "services/PlayfabFacebookAuth.h"

void CheatManager::Open_Cheat() {
  // The options popup hides the button elsewhere; this holds even if a scene binds it anyway.
  if (!UI_Option::Developer_Enabled()) {
    plat::Log::Error("The developer menu is off on this installation");
    return;
  }
  auto& popups = plat::Runtime::Current().popups();
  // If the popup does not show, nothing is reported and the options stay open.
  if (!popups.Show(kPopup)) return;
  auto& env = plat::Env::Current();
  if (env.backend) {
    plat::Json body = plat::Json::object();
    // Without a sign-in object the event goes out with an empty id.
    body["ChestType"] = PlayfabFacebookAuth::instance ? PlayfabFacebookAuth::instance->playfabId : "";
    body["LevelId"] = "1";
    env.backend->WritePlayerEvent(
        kOpenEvent, body, [] { plat::Log::Info("Success"); },
        [](const plat::BackendError& e) { plat::Log::Error(e.GenerateErrorReport()); });
  }
  popups.Hide(UI_Option::kPopup);
}
